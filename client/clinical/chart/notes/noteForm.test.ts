import { describe, expect, it } from 'vitest';
import { initialNoteDraft, newNoteInput, noteChanges, noteSchema, templateChoice, type NoteDraft, type NoteRecord } from './noteForm';
import { doctorOptions, todayRange } from './recordDoctors';
import { Temporal } from 'temporal-polyfill';

const draft = (fields: Partial<NoteDraft> = {}): NoteDraft => ({ body: 'Cold sensitivity', url: '', starred: false, doctorId: null, appointmentId: null, ...fields });

/** The schema's message for each refused field, by the last part of its catalogue key. */
function noteProblems(value: NoteDraft): Record<string, string> {
  const issues = noteSchema.safeParse(value).error?.issues ?? [];
  return Object.fromEntries(issues.map((issue) => [issue.path.join('.'), issue.message.replace('toothPanel.note.', '')]));
}

const stored: NoteRecord = { id: 'note-1', body: 'Cold sensitivity', url: 'https://scan.test/1', starred: false, doctorId: 'user-2', appointmentId: 'visit-1' };

describe('note checks', () => {
  it.each([
    ['a body of spaces', draft({ body: '   ' }), { body: 'bodyRequired' }],
    ['a body over 10000 characters', draft({ body: 'x'.repeat(10001) }), { body: 'bodyTooLong' }],
    ['a javascript link', draft({ url: 'javascript:alert(1)' }), { url: 'urlInvalid' }],
    ['a link without a scheme', draft({ url: 'scan.test/1' }), { url: 'urlInvalid' }],
    ['an ftp link', draft({ url: 'ftp://scan.test/1' }), { url: 'urlInvalid' }],
    ['an https link with spaces around', draft({ url: ' https://scan.test/1 ' }), {}],
    ['an http link', draft({ url: 'http://scan.test' }), {}],
    ['no link', draft(), {}],
  ])('%s', (_, value, expected) => {
    expect(noteProblems(value)).toEqual(expected);
  });
});

describe('templates', () => {
  const bodies = ['Routine check-up.', 'Review in one week.'];
  it.each([
    ['', 'replace'],
    ['  ', 'replace'],
    ['Routine check-up.', 'replace'],
    ['Routine check-up. Pain on 16.', 'confirm'],
    ['My own words', 'confirm'],
  ] as const)('a body of %j: %s', (body, expected) => {
    expect(templateChoice(body, bodies)).toBe(expected);
  });
});

describe('sending a note', () => {
  it('sends a new note trimmed, without a blank link or the signed-in doctor', () => {
    expect(newNoteInput('p-1', 16, draft({ body: '  Cold  ', url: ' ', doctorId: 'user-1', appointmentId: 'visit-9' }), 'user-1')).toEqual({
      patientId: 'p-1', tooth: 16, body: 'Cold', starred: false, appointmentId: 'visit-9',
    });
    expect(newNoteInput('p-1', null, draft({ url: 'https://x.test', doctorId: 'user-2', starred: true }), 'user-1')).toEqual({
      patientId: 'p-1', body: 'Cold sensitivity', starred: true, url: 'https://x.test', doctorId: 'user-2',
    });
  });

  it.each([
    ['nothing changed', initialNoteDraft(stored, null, null), null],
    ['only surrounding spaces', { ...initialNoteDraft(stored, null, null), body: ' Cold sensitivity ' }, null],
    ['a cleared link', { ...initialNoteDraft(stored, null, null), url: '  ' }, { url: null }],
    ['the star and the body', { ...initialNoteDraft(stored, null, null), starred: true, body: 'Hot too' }, { body: 'Hot too', starred: true }],
    ['the doctor and the visit', { ...initialNoteDraft(stored, null, null), doctorId: 'user-3', appointmentId: null }, { doctorId: 'user-3', appointmentId: null }],
  ])('an edit with %s sends %j', (_, value, expected) => {
    expect(noteChanges(stored, value)).toEqual(expected);
  });

  it('starts a new note with the default doctor and the page visit', () => {
    expect(initialNoteDraft(null, 'user-1', 'visit-2')).toEqual({ body: '', url: '', starred: false, doctorId: 'user-1', appointmentId: 'visit-2' });
  });
});

describe('record doctors', () => {
  it('spans the clinic day in its own time zone', () => {
    const range = todayRange('Asia/Baghdad', Temporal.Instant.from('2026-03-10T22:30:00Z'));
    expect(range).toEqual({ from: '2026-03-10T21:00:00Z', to: '2026-03-11T20:59:59.999Z' });
  });

  it('adds the record doctor when not on today’s calendar, once', () => {
    const today = [{ id: 'd-1', name: 'Dr A' }];
    expect(doctorOptions(today, { id: 'd-2', name: 'Dr B' })).toEqual([...today, { id: 'd-2', name: 'Dr B' }]);
    expect(doctorOptions(today, { id: 'd-1', name: 'Dr A' })).toEqual(today);
  });
});
