import { describe, expect, it } from 'vitest';
import { buildChartLayout, type ChartFilter, type ChartLayoutInput, type Dentition, type FindingMarkInput, type OperationMarkInput } from './chartLayout';
import type { OperationStatus, ToothEffect } from './effects';

function finding(id: string, tooth: number | null, toothEffect: ToothEffect, parts: string[] = []): FindingMarkInput {
  return { id, tooth, toothEffect, parts };
}

function operation(id: string, tooth: number | null, toothEffect: ToothEffect, status: OperationStatus): OperationMarkInput {
  return { id, tooth, toothEffect, status, parts: [] };
}

function layout(overrides: Partial<ChartLayoutInput<FindingMarkInput, OperationMarkInput>>) {
  return buildChartLayout({
    dentition: 'ADULT', primaryTeeth: [], findings: [], operations: [], filter: 'ALL', notation: 'FDI',
    showRejected: false, ...overrides,
  });
}

function codes(teeth: { code: number }[]): string {
  return teeth.map((tooth) => tooth.code).join(' ');
}

describe('chart rows per dentition', () => {
  it.each([
    ['ADULT', [], '18 17 16 15 14 13 12 11 21 22 23 24 25 26 27 28', '48 47 46 45 44 43 42 41 31 32 33 34 35 36 37 38'],
    ['CHILD', [], '55 54 53 52 51 61 62 63 64 65', '85 84 83 82 81 71 72 73 74 75'],
    ['MIXED', [], '18 17 16 15 14 13 12 11 21 22 23 24 25 26 27 28', '48 47 46 45 44 43 42 41 31 32 33 34 35 36 37 38'],
    ['MIXED', [55, 61, 75, 81], '18 17 16 55 14 13 12 11 61 22 23 24 25 26 27 28', '48 47 46 45 44 43 42 81 31 32 33 34 75 36 37 38'],
  ] as [Dentition, number[], string, string][])('%s with primary %j', (dentition, primaryTeeth, upper, lower) => {
    const result = layout({ dentition, primaryTeeth });
    expect(codes(result.upper)).toBe(upper);
    expect(codes(result.lower)).toBe(lower);
  });

  it('labels teeth in the notation, with the Palmer grid only in Palmer', () => {
    const palmer = layout({ dentition: 'MIXED', primaryTeeth: [55], notation: 'PALMER' });
    expect(palmer.upper.slice(2, 4).map(({ label, grid, primary }) => [label, grid, primary])).toEqual([
      ['UR6', '6\u2518', false], ['URE', 'E\u2518', true],
    ]);
    expect(layout({ notation: 'UNIVERSAL' }).lower[0]).toMatchObject({ label: '32', grid: null, arch: 'LOWER', type: 'MOLAR' });
  });
});

describe('missing teeth', () => {
  it.each([
    ['a missing finding', [finding('f', 36, 'MISSING')], [], true],
    ['a completed extraction', [], [operation('o', 36, 'EXTRACTION', 'COMPLETED')], true],
    ['an existing implant', [], [operation('o', 36, 'IMPLANT', 'EXISTING')], true],
    ['a completed pontic', [], [operation('o', 36, 'BRIDGE_PONTIC', 'COMPLETED')], true],
    ['a planned extraction', [], [operation('o', 36, 'EXTRACTION', 'PLANNED')], false],
    ['an extraction in progress', [], [operation('o', 36, 'EXTRACTION', 'IN_PROGRESS')], false],
    ['a completed crown', [], [operation('o', 36, 'CROWN', 'COMPLETED')], false],
    ['an extraction finding', [finding('f', 36, 'EXTRACTION')], [], false],
    ['a missing finding on another tooth', [finding('f', 37, 'MISSING')], [], false],
  ] as [string, FindingMarkInput[], OperationMarkInput[], boolean][])('%s: missing is %s', (_name, findings, operations, missing) => {
    const tooth = layout({ findings, operations }).lower.find((t) => t.code === 36)!;
    expect(tooth.missing).toBe(missing);
  });

  it('a rejected extraction never makes the tooth missing, even when rejected ones are shown', () => {
    const operations = [operation('o', 36, 'EXTRACTION', 'REJECTED')];
    expect(layout({ operations, showRejected: true }).lower.find((t) => t.code === 36)!.missing).toBe(false);
  });
});

describe('marks', () => {
  const findings = [finding('f1', 16, 'CARIES', ['o']), finding('f0', 16, 'NONE')];
  const operations = [
    operation('rejected', 16, 'FILLING', 'REJECTED'),
    operation('planned', 16, 'FILLING', 'PLANNED'),
    operation('progress', 16, 'ROOT_CANAL', 'IN_PROGRESS'),
    operation('done', 16, 'CROWN', 'COMPLETED'),
    operation('existing', 16, 'POST_CORE', 'EXISTING'),
  ];

  it.each([
    ['ALL', false, 'f1 existing done progress planned'],
    ['ALL', true, 'f1 existing done progress planned rejected'],
    ['FINDINGS', true, 'f1'],
    ['PLANNED', false, 'progress planned'],
    ['PLANNED', true, 'progress planned'],
    ['COMPLETED', false, 'existing done'],
  ] as [ChartFilter, boolean, string][])('filter %s, rejected shown %s: %s, stacked bottom to top', (filter, showRejected, ids) => {
    const tooth = layout({ findings, operations, filter, showRejected }).upper.find((t) => t.code === 16)!;
    expect(tooth.marks.map((mark) => mark.item.id).join(' ')).toBe(ids);
  });

  it('carries the effect colour and the status token', () => {
    const tooth = layout({ findings, operations }).upper.find((t) => t.code === 16)!;
    expect(tooth.marks.map(({ kind, color, stateToken }) => [kind, color, stateToken])).toEqual([
      ['SURFACE', 'tooth-caries', null],
      ['POST_CORE', 'tooth-root-canal', 'op-existing'],
      ['CROWN', 'tooth-crown', 'op-completed'],
      ['ROOT_CANAL', 'tooth-root-canal', 'op-in-progress'],
      ['SURFACE', 'tooth-filling', 'op-planned'],
    ]);
  });

  it('puts marks on no tooth aside, drops marks on non-teeth, and places teeth not in the rows nowhere', () => {
    const result = layout({
      findings: [finding('mouth', null, 'NONE'), finding('bad', 19, 'CARIES'), finding('primary', 55, 'CARIES')],
      operations: [operation('cleaning', null, 'NONE', 'PLANNED'), operation('gone', null, 'NONE', 'REJECTED')],
    });
    expect(result.unplaced.map((mark) => mark.item.id)).toEqual(['mouth', 'cleaning']);
    expect([...result.upper, ...result.lower].flatMap((tooth) => tooth.marks)).toEqual([]);
  });
});
