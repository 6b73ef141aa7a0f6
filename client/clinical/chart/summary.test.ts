import { describe, expect, it } from 'vitest';
import { buildChartLayout, type FindingMarkInput, type OperationMarkInput } from '../teeth/chartLayout';
import { wholeMouthSummary } from './summary';

describe('wholeMouthSummary', () => {
  it('counts planned, findings, done and missing teeth, and lists what to treat by tooth', () => {
    const findings: FindingMarkInput[] = [
      { id: 'f1', tooth: 36, parts: ['o'], toothEffect: 'CARIES' },
      { id: 'f2', tooth: 46, parts: [], toothEffect: 'MISSING' },
      { id: 'f3', tooth: null, parts: [], toothEffect: 'NONE' },
    ];
    const operations: OperationMarkInput[] = [
      { id: 'crown', tooth: 26, parts: [], toothEffect: 'CROWN', status: 'IN_PROGRESS' },
      { id: 'filling', tooth: 14, parts: ['o'], toothEffect: 'FILLING', status: 'PLANNED' },
      { id: 'out', tooth: 18, parts: [], toothEffect: 'EXTRACTION', status: 'COMPLETED' },
      { id: 'old', tooth: 11, parts: [], toothEffect: 'CROWN', status: 'EXISTING' },
      { id: 'no', tooth: 12, parts: [], toothEffect: 'CROWN', status: 'REJECTED' },
      { id: 'cleaning', tooth: null, parts: [], toothEffect: 'NONE', status: 'PLANNED' },
      { id: 'refused', tooth: null, parts: [], toothEffect: 'NONE', status: 'REJECTED' },
    ];
    const layout = buildChartLayout({
      dentition: 'ADULT', primaryTeeth: [], findings, operations, filter: 'ALL', notation: 'FDI', showRejected: true,
    });
    const summary = wholeMouthSummary(layout, findings, operations);
    expect({ ...summary, toTreat: summary.toTreat.map((o) => o.id), notOnTooth: summary.notOnTooth.map((o) => o.id) }).toEqual({
      planned: 2, findings: 2, done: 2, missing: 2, toTreat: ['filling', 'crown'], notOnTooth: ['cleaning'],
    });
  });
});
