import { describe, expect, it } from 'vitest';
import { decideSms, smsAnswerKey, type SmsChange, type SmsDecision, type SmsSetup, type SmsSubject } from './smsDecision';

const NOW = Date.parse('2026-12-18T08:00:00Z');
const LATER = '2026-12-19T08:00:00.000Z';
const EARLIER = '2026-12-17T08:00:00.000Z';
const setup: SmsSetup = { messagingAvailable: true, settings: { smsOnAppointment: true, askBeforeSms: true }, hasSmsCredits: true };
const subject: SmsSubject = { hasPatient: true, notifySms: true, startsAt: LATER };

describe('the SMS decision', () => {
  it.each<[string, Partial<SmsSetup>, SmsChange, Partial<SmsSubject>, SmsDecision, boolean?]>([
    ['a booking with everything on asks', {}, 'BOOKED', {}, 'ask'],
    ['no messaging: nothing runs', { messagingAvailable: false }, 'BOOKED', {}, 'none'],
    ['settings not loaded: nothing runs', { settings: null }, 'BOOKED', {}, 'none'],
    ['clinic SMS switched off', { settings: { smsOnAppointment: false, askBeforeSms: true } }, 'BOOKED', {}, 'none'],
    ['no patient', {}, 'BOOKED', { hasPatient: false }, 'none'],
    ['the visit’s SMS off', {}, 'MOVED', { notifySms: false }, 'none'],
    ['a start in the past', {}, 'MOVED', { startsAt: EARLIER }, 'none'],
    ['not asking: it just sends', { settings: { smsOnAppointment: true, askBeforeSms: false } }, 'BOOKED', {}, 'send'],
    ['no credits: the notice instead of the question', { hasSmsCredits: false }, 'CANCELED', {}, 'noCredits'],
    ['credits not known yet: the question', { hasSmsCredits: null }, 'CANCELED', {}, 'ask'],
    ['a move that keeps the start asks nothing', {}, 'MOVED', { previousStartsAt: LATER }, 'none'],
    ['a move to a new start asks', {}, 'MOVED', { previousStartsAt: '2026-12-19T09:00:00.000Z' }, 'ask'],
    ['deleting a finished visit counts no SMS', {}, 'CANCELED', { isTerminal: true }, 'none'],
    ['a “Send SMS” already given for this change is not asked again', {}, 'MOVED', {}, 'send', true],
  ])('%s', (_, setupChange, change, subjectChange, expected, answered) => {
    expect(decideSms({ ...setup, ...setupChange }, change, { ...subject, ...subjectChange }, NOW, answered)).toBe(expected);
  });

  it('remembers an answer per visit, change and start', () => {
    const key = smsAnswerKey('7', 'MOVED', LATER);
    expect(key).toBe(smsAnswerKey('7', 'MOVED', '2026-12-19T11:00:00+03:00'));
    expect(new Set([key, smsAnswerKey('8', 'MOVED', LATER), smsAnswerKey('7', 'CANCELED', LATER), smsAnswerKey('7', 'MOVED', EARLIER)]).size).toBe(4);
  });
});
