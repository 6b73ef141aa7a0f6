/**
 * For the chart's tests: the chart tab in a small signed-in page. Queries and mutations run against the shared
 * schema over an in-memory chart; the requests received are kept for the tests to read.
 */
import { useState } from 'react';
import type { ChartFindingMarkFieldsFragment } from '../../../src/gql/graphql';
import { ClinicService } from '../../../foundation/testing/fakeClinic/fakeClinic';
import { renderInClinic } from '../../../foundation/testing/fakeClinic/renderInClinic';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import type { ChartFilter } from '../../teeth/chartLayout';
import { ChartTab } from '../ChartTab';

const CARIES = { id: 'cond-caries', groupId: 'group-1', name: 'Caries', nameAr: 'تسوس', code: 'K02', color: null, iconKey: null, toothEffect: 'CARIES' };
const MISSING = { id: 'cond-missing', groupId: 'group-1', name: 'Missing tooth', nameAr: null, code: null, color: null, iconKey: null, toothEffect: 'MISSING' };

export function findingMark(id: string, tooth: number | null, overrides: Partial<ChartFindingMarkFieldsFragment> = {}) {
  return {
    id, tooth, parts: ['o'], toothEffect: 'CARIES', conditionId: CARIES.id, conditionCode: 'K02', conditionName: 'Caries',
    conditionNameAr: 'تسوس', color: null, iconKey: null, batchId: `batch-${id}`, notes: null,
    recordedAt: '2026-12-16T08:00:00Z', accessible: true, doctor: null, ...overrides,
  } as ChartFindingMarkFieldsFragment;
}

/** The service side: one patient's chart and the requests received. */
export class ChartStore extends ClinicService {
  findings: ChartFindingMarkFieldsFragment[] = [];
  dentition: string | null = null;
  effectiveDentition = 'ADULT';
  primaryTeeth: number[] = [];
  notation = 'FDI';
  private readonly resolved = new Map<string, ChartFindingMarkFieldsFragment>();

  private toothFinding(mark: ChartFindingMarkFieldsFragment, resolvedAt: string | null) {
    return {
      id: mark.id, patientId: 'patient-001', tooth: mark.tooth, parts: mark.parts, batchId: mark.batchId, notes: mark.notes,
      recordedAt: mark.recordedAt, resolvedAt, resolvedByOperationId: null, conditionId: mark.conditionId, doctorId: null,
      appointmentId: null, condition: CARIES, doctor: null, appointment: null,
    };
  }

  constructor() {
    super();
    this.register(this.chart);
  }

  sent(operationName: string) {
    return this.requestsOf(operationName);
  }

  private readonly chart = {
    patientChart: ({ patientId }: { patientId: string }) => ({
      patientId, dentition: this.dentition, effectiveDentition: this.effectiveDentition, primaryTeeth: this.primaryTeeth,
      childTeethEnabled: true, findings: this.findings, operations: [],
    }),
    patient: ({ id }: { id: string }) => ({ id, age: 34 }),
    companySettings: () => ({ chartNotation: this.notation, allowDelete: true }),
    conditionGroups: () => [{ id: 'group-1', name: 'Findings', nameAr: 'الحالات', conditions: [CARIES, MISSING] }],
    globalConditions: ({ search }: { search: string | null }) =>
      search && 'secondary caries'.includes(search.toLowerCase())
        ? [{ id: 'global-secondary', name: 'Secondary caries', nameAr: null, code: 'CAR-S', toothEffect: 'CARIES' }]
        : [],
    branchCalendar: ({ branchId }: { branchId: string }) => ({ branchId, doctors: [{ user: { id: 'user-1', name: 'Omar Saleh' } }] }),
    toothHistory: ({ patientId, tooth }: { patientId: string; tooth: number }) => ({
      patientId, tooth, operations: [], notes: [], canals: [], xrays: [],
      findings: [
        ...this.findings.filter((finding) => finding.tooth === tooth).map((finding) => this.toothFinding(finding, null)),
        ...[...this.resolved.values()].filter((finding) => finding.tooth === tooth).map((finding) => this.toothFinding(finding, '2026-12-16T09:00:00Z')),
      ],
    }),
    setPatientDentition: ({ patientId, dentition, primaryTeeth }: { patientId: string; dentition: string | null; primaryTeeth: number[] }) => {
      this.dentition = dentition;
      this.effectiveDentition = dentition ?? 'ADULT';
      this.primaryTeeth = [...primaryTeeth].sort((a, b) => a - b);
      return this.chart.patientChart({ patientId });
    },
    updateFinding: ({ id, input }: { id: string; input: { parts?: string[]; notes?: string | null } }) => {
      const mark = this.findings.find((finding) => finding.id === id);
      if (!mark) throw new Error('not found');
      if (input.parts) mark.parts = input.parts;
      if (input.notes !== undefined) mark.notes = input.notes;
      return this.toothFinding(mark, null);
    },
    resolveFinding: ({ id, resolved }: { id: string; resolved: boolean }) => {
      const mark = this.resolved.get(id) ?? this.findings.find((finding) => finding.id === id);
      if (!mark) throw new Error('not found');
      if (resolved) {
        this.findings = this.findings.filter((finding) => finding.id !== id);
        this.resolved.set(id, mark);
      } else {
        this.resolved.delete(id);
        this.findings.push(mark);
      }
      return this.toothFinding(mark, resolved ? '2026-12-16T09:00:00Z' : null);
    },
    recordFindings: ({ input }: { input: { patientId: string; conditionId: string; teeth: { tooth: number; parts: string[] }[] } }) =>
      input.teeth.map(({ tooth, parts }, index) => {
        const mark = findingMark(`new-${this.findings.length + index}`, tooth, { parts });
        this.findings.push(mark);
        return {
          id: mark.id, patientId: input.patientId, tooth, parts, batchId: 'batch-new', notes: null, recordedAt: mark.recordedAt,
          resolvedAt: null, resolvedByOperationId: null, conditionId: input.conditionId, doctorId: null, appointmentId: null,
          condition: CARIES, doctor: null, appointment: null,
        };
      }),
  };
}

export interface ChartOptions {
  permissions?: string[];
  filter?: ChartFilter;
}

export function renderChart(store: ChartStore, { permissions = ['VIEW_CONDITIONS', 'ADD_CONDITIONS', 'EDIT_CONDITIONS'], filter = 'ALL' }: ChartOptions = {}) {
  // Radix menus ask for pointer capture and scrolling, which jsdom does not lay out.
  Element.prototype.hasPointerCapture ??= () => false;
  Element.prototype.scrollIntoView ??= () => undefined;
  const me = fakeMe({ permissions });
  const views: { filter: ChartFilter; showRejected: boolean }[] = [];

  function Page() {
    const [view, setView] = useState({ filter, showRejected: false });
    return (
      <ChartTab
        patientId="patient-001"
        appointmentId={null}
        filter={view.filter}
        showRejected={view.showRejected}
        onViewChange={(next) => {
          views.push(next);
          setView(next);
        }}
      />
    );
  }

  return { ...renderInClinic(store, <Page />, { me }), views };
}
