import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { toast } from 'sonner';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ChartStore, findingMark, renderChart } from './testing/renderChart';

afterEach(() => {
  toast.dismiss();
});

// Each test renders the whole tab and walks it with a simulated user: slow on a busy machine, so a longer limit.
vi.setConfig({ testTimeout: 30_000 });

const tooth = (code: number) => document.querySelector<HTMLButtonElement>(`[data-tooth="${code}"]`)!;
const pressed = () =>
  [...document.querySelectorAll<HTMLButtonElement>('[data-tooth][aria-pressed="true"]')].map((b) => Number(b.dataset.tooth)).sort((a, b) => a - b);

/** Matches an accessible name without the isolates translated texts put around their values. */
const plainName = (text: string) => (name: string) => name.replace(/[\u2066-\u2069]/g, '') === text;

async function chartReady() {
  await screen.findByRole('group', { name: 'Dental chart' });
}

describe('the chart by keyboard', () => {
  it('has one tab stop starting at 18, moves with arrows, selects with Space and Shift, and clears with Escape', async () => {
    renderChart(new ChartStore());
    await chartReady();
    const stops = [...document.querySelectorAll('[data-tooth]')].filter((b) => b.getAttribute('tabindex') === '0');
    expect(stops.map((b) => (b as HTMLElement).dataset.tooth)).toEqual(['18']);

    const user = userEvent.setup();
    act(() => tooth(18).focus());
    await user.keyboard('{ArrowRight}{ArrowRight}');
    expect(document.activeElement).toBe(tooth(16));
    await user.keyboard(' ');
    await user.keyboard('{Shift>}{ArrowRight}{ArrowDown}{/Shift}');
    expect(document.activeElement).toBe(tooth(45));
    expect(pressed()).toEqual([15, 16, 45, 46]);
    expect(screen.getByRole('heading', { name: '4 teeth selected' })).toBeTruthy();
    await user.keyboard('{End}');
    expect(document.activeElement).toBe(tooth(38));
    await user.keyboard('{Escape}');
    expect(pressed()).toEqual([]);
    expect(screen.getByRole('heading', { name: 'Whole mouth' })).toBeTruthy();
  });

  it('records a condition on the selected teeth with F, sending no doctor equal to the user', async () => {
    const store = new ChartStore();
    renderChart(store);
    await chartReady();
    const user = userEvent.setup();
    act(() => tooth(18).focus());
    await user.keyboard(' {ArrowRight} {ArrowRight} f');
    const dialog = await screen.findByRole('dialog', { name: 'Record condition' });
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    expect(within(dialog).getByText('Choose a condition.')).toBeTruthy();
    await user.click(await within(dialog).findByRole('radio', { name: /Caries/ }));
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(store.sent('RecordFindings')).toHaveLength(1));
    expect(store.sent('RecordFindings')[0]!.variables).toEqual({
      input: { patientId: 'patient-001', conditionId: 'cond-caries', teeth: [{ tooth: 16, parts: [] }, { tooth: 17, parts: [] }, { tooth: 18, parts: [] }] },
    });
    await waitFor(() => expect(tooth(17).getAttribute('aria-label')).toBe('Tooth 17, Upper right second molar. Caries'));
  });

  it('paints caries on the occlusal surface by clicking with the quick tool armed', async () => {
    const store = new ChartStore();
    renderChart(store);
    await chartReady();
    const user = userEvent.setup();
    await user.click(screen.getByRole('radio', { name: 'Caries' }));
    await user.click(tooth(26));
    await waitFor(() => expect(store.sent('RecordFindings')).toHaveLength(1));
    expect(store.sent('RecordFindings')[0]!.variables).toMatchObject({ input: { teeth: [{ tooth: 26, parts: ['o'] }] } });
    await waitFor(() => expect(pressed()).toEqual([26]));
  });
});

describe('a crowded chart', () => {
  it('draws 300 findings', async () => {
    const store = new ChartStore();
    const codes = [18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28, 48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38];
    store.findings = Array.from({ length: 300 }, (_, index) => findingMark(`f${index}`, codes[index % codes.length]!, {
      parts: [['m'], ['o', 'd'], ['b', 'l'], ['r1']][index % 4]!,
    }));
    const started = performance.now();
    renderChart(store);
    await chartReady();
    const first = performance.now() - started;
    const label = tooth(36).getAttribute('aria-label') ?? '';
    expect(label.split('; ')).toHaveLength(Math.ceil((300 - 29) / 32));
    const user = userEvent.setup();
    act(() => tooth(18).focus());
    const moved = performance.now();
    await user.keyboard(' ');
    await waitFor(() => expect(pressed()).toEqual([18]));
    const toggle = performance.now() - moved;
    console.info(`300 findings: first render to a drawn chart ${first.toFixed(0)} ms, one selection ${toggle.toFixed(0)} ms (jsdom)`);
  });
});

describe('findings on a tooth', () => {
  it('marks a finding resolved and puts it back with Undo', async () => {
    const store = new ChartStore();
    store.findings = [findingMark('f1', 36, { parts: ['m', 'o'] })];
    renderChart(store);
    await chartReady();
    const user = userEvent.setup();
    await user.click(tooth(36));
    const panel = await screen.findByRole('region', { name: 'Selected tooth' });
    // Once in the tooth's findings and once in its history.
    expect(within(panel).getAllByText('Caries — mesial & occlusal', { normalizer: (text) => text.replace(/[\u2066-\u2069]/g, '') })).toHaveLength(2);
    await user.click(within(panel).getByRole('button', { name: 'Mark resolved' }));
    // A plain click: the toast's swipe handling asks for pointer capture, which jsdom does not have.
    fireEvent.click(await screen.findByRole('button', { name: 'Undo' }));
    await screen.findByText('Finding back on the chart.');
    expect(store.sent('ResolveFinding').map((request) => request.variables)).toEqual([
      { id: 'f1', resolved: true },
      { id: 'f1', resolved: false },
    ]);
    await waitFor(() => expect(tooth(36).getAttribute('aria-label')).toMatch(/Caries on mesial and occlusal$/));
  });

  it('edits a finding, sending only the parts and notes that changed', async () => {
    const store = new ChartStore();
    store.findings = [findingMark('f1', 36, { parts: ['m', 'o'] })];
    renderChart(store);
    await chartReady();
    const user = userEvent.setup();
    await user.click(tooth(36));
    const panel = await screen.findByRole('region', { name: 'Selected tooth' });
    await user.click((await within(panel).findAllByRole('button', { name: 'Edit' }))[0]!);
    const dialog = await screen.findByRole('dialog', { name: 'Edit finding' });
    await user.click(within(dialog).getByRole('button', { name: 'Distal' }));
    await user.type(within(dialog).getByRole('textbox', { name: 'Notes' }), '  deep ');
    await user.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(store.sent('UpdateFinding')).toHaveLength(1));
    expect(store.sent('UpdateFinding')[0]!.variables).toEqual({ id: 'f1', input: { parts: ['m', 'd', 'o'], notes: 'deep' } });
  });

  it('asks before deleting a finding: cancelling sends nothing, confirming sends the delete once and closes the question', async () => {
    const store = new ChartStore();
    store.findings = [findingMark('f1', 36, { parts: ['m', 'o'] })];
    renderChart(store, { permissions: ['VIEW_CONDITIONS', 'DELETE_CONDITIONS'] });
    await chartReady();
    const user = userEvent.setup();
    await user.click(tooth(36));
    const panel = await screen.findByRole('region', { name: 'Selected tooth' });
    const ask = async () => {
      await user.click(within(panel).getByRole('button', { name: 'Delete' }));
      return screen.findByRole('alertdialog', { name: 'Delete this finding?' });
    };
    await user.click(within(await ask()).getByRole('button', { name: 'Cancel' }));
    expect(screen.queryByRole('alertdialog')).toBeNull();
    await user.click(within(await ask()).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(store.sent('DeleteFinding')).toHaveLength(1));
    expect(store.sent('DeleteFinding')[0]!.variables).toEqual({ id: 'f1' });
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it('asks for shared conditions once typing pauses, with what was typed last', async () => {
    const store = new ChartStore();
    renderChart(store, { permissions: ['VIEW_CONDITIONS', 'ADD_CONDITIONS', 'ADD_NEW_CONDITION_ITEM'] });
    await chartReady();
    const user = userEvent.setup();
    await user.click(tooth(26));
    await user.click(within(await screen.findByRole('region', { name: 'Selected tooth' })).getByRole('button', { name: 'Record condition' }));
    const dialog = await screen.findByRole('dialog', { name: 'Record condition' });
    await user.type(within(dialog).getByRole('searchbox'), 'second');
    await within(dialog).findByRole('button', { name: 'Secondary caries' });
    expect(store.sent('GlobalConditions').map((request) => request.variables.search)).toEqual([null, 'second']);
    expect(within(dialog).queryByRole('radio', { name: /Caries/ })).toBeNull();
  });
});

describe('dentition', () => {
  it('switches to a child chart, dropping permanent teeth from the selection, and back to a mixed one with a primary tooth', async () => {
    const store = new ChartStore();
    renderChart(store);
    await chartReady();
    const user = userEvent.setup();
    await user.click(tooth(16));
    await user.click(tooth(11));
    expect(screen.getByText('Picked from age (34)', { normalizer: (text) => text.replace(/[\u2066-\u2069]/g, '') })).toBeTruthy();
    await user.click(screen.getByRole('radio', { name: 'Child' }));
    await waitFor(() => expect(document.querySelectorAll('[data-tooth]')).toHaveLength(20));
    expect(pressed()).toEqual([]);
    expect(store.sent('SetPatientDentition')[0]!.variables).toEqual({ patientId: 'patient-001', dentition: 'CHILD', primaryTeeth: [] });

    await user.click(screen.getByRole('radio', { name: 'Mixed' }));
    await waitFor(() => expect(tooth(16)).toBeTruthy());
    fireEvent.contextMenu(tooth(15));
    await user.click(await screen.findByRole('menuitem', { name: 'Primary tooth' }));
    await waitFor(() => expect(tooth(55)).toBeTruthy());
    expect(store.sent('SetPatientDentition').at(-1)!.variables).toEqual({ patientId: 'patient-001', dentition: 'MIXED', primaryTeeth: [55] });
    expect(tooth(55).getAttribute('aria-label')).toBe('Tooth 55, Upper right primary second molar.');
  });
});

describe('view filter', () => {
  it('changes the filter and the rejected flag through the props, and asks the service for rejected treatment', async () => {
    const store = new ChartStore();
    const { views } = renderChart(store);
    await chartReady();
    const user = userEvent.setup();
    await user.click(screen.getByRole('button', { name: plainName('Show: All') }));
    await user.click(await screen.findByRole('menuitemradio', { name: 'Findings' }));
    await user.click(await screen.findByRole('button', { name: plainName('Show: Findings') }));
    await user.click(await screen.findByRole('menuitemcheckbox', { name: 'Show rejected' }));
    await screen.findByRole('button', { name: plainName('Show: Findings, with rejected') });
    expect(views).toEqual([
      { filter: 'FINDINGS', showRejected: false },
      { filter: 'FINDINGS', showRejected: true },
    ]);
    await waitFor(() => expect(store.sent('PatientChart').at(-1)!.variables).toEqual({ patientId: 'patient-001', includeRejected: true }));
  });
});
