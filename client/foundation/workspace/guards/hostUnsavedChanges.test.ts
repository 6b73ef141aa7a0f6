import { describe, expect, it, vi } from 'vitest';
import type { UnsavedChangesReport } from '../../platform/types';
import { createUnsavedChangesReporter } from './hostUnsavedChanges';

const texts = (title: string) => ({ title, message: 'Lost.', keep: 'Keep', discard: 'Discard' });

describe('unsaved-changes reporter', () => {
  it('stays dirty while any holder is left, with the latest texts, and is clean after the last', () => {
    const reports: UnsavedChangesReport[] = [];
    const reporter = createUnsavedChangesReporter(async (report) => void reports.push(report));

    const letGoFirst = reporter.hold(texts('first'));
    const letGoSecond = reporter.hold(texts('second'));
    letGoSecond();
    letGoSecond(); // a second call changes nothing
    letGoFirst();

    expect(reports.map(({ dirty, title }) => [dirty, title])).toEqual([
      [true, 'first'],
      [true, 'second'],
      [true, 'first'],
      [false, 'first'],
    ]);
  });

  it('ignores a host that cannot take the report', async () => {
    const send = vi.fn(async () => {
      throw new Error('command set_unsaved_changes is not allowed');
    });
    const letGo = createUnsavedChangesReporter(send).hold(texts('only'));
    letGo();
    await Promise.resolve();
    expect(send).toHaveBeenCalledTimes(2);
  });
});
