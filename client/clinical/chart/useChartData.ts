import { useQuery } from '@apollo/client/react';
import { useMemo } from 'react';
import { Temporal } from 'temporal-polyfill';
import { useShell } from '../../foundation/shell/context/useShell';
import {
  ChartCompanySettingsDocument, ChartDoctorsTodayDocument, ClinicNotationDocument, ConditionCatalogueDocument,
  PatientChartDocument,
} from '../../src/gql/graphql';
import { buildChartLayout, type ChartFilter } from '../teeth/chartLayout';
import type { ToothNotation } from '../teeth/notation';
import type { Layout } from './chartTypes';

const NOTATIONS: readonly ToothNotation[] = ['FDI', 'UNIVERSAL', 'PALMER'];

/** The clinic's tooth notation; FDI until it is known or when the setting names no notation. */
export function useClinicNotation(): ToothNotation {
  const { data } = useQuery(ClinicNotationDocument, { fetchPolicy: 'cache-first' });
  const value = data?.companySettings.chartNotation;
  return NOTATIONS.find((notation) => notation === value) ?? 'FDI';
}

/** The patient's chart and its layout for the view filter. */
export function useChartData(patientId: string, filter: ChartFilter, showRejected: boolean) {
  const notation = useClinicNotation();
  const query = useQuery(PatientChartDocument, {
    variables: { patientId, includeRejected: showRejected },
    notifyOnNetworkStatusChange: true,
  });
  const chart = (query.data ?? query.previousData)?.patientChart;
  const age = (query.data ?? query.previousData)?.patient.age ?? null;
  const layout: Layout | null = useMemo(
    () =>
      chart
        ? buildChartLayout({
            dentition: chart.effectiveDentition,
            primaryTeeth: chart.primaryTeeth,
            findings: chart.findings,
            operations: chart.operations,
            filter,
            notation,
            showRejected,
          })
        : null,
    [chart, filter, notation, showRejected],
  );
  return { chart, age, layout, notation, loading: query.loading, error: query.error, refetch: query.refetch };
}

/** The clinic's condition catalogue by group. */
export function useConditionCatalogue() {
  const { data } = useQuery(ConditionCatalogueDocument, { fetchPolicy: 'cache-and-network' });
  return data?.conditionGroups ?? [];
}

/** Whether the clinic lets records be deleted. */
export function useDeleteAllowed(): boolean {
  const { data } = useQuery(ChartCompanySettingsDocument, { fetchPolicy: 'cache-first' });
  return data?.companySettings.allowDelete ?? false;
}

/** The doctors on the current branch's calendar today, in the clinic's time zone. */
export function useDoctorsToday() {
  const { me, branch } = useShell();
  const range = useMemo(() => {
    const today = Temporal.Now.plainDateISO(me.company.timeZone);
    const from = today.toZonedDateTime({ timeZone: me.company.timeZone }).toInstant().toString();
    const to = today.add({ days: 1 }).toZonedDateTime({ timeZone: me.company.timeZone }).toInstant().toString();
    return { from, to };
  }, [me.company.timeZone]);
  const { data } = useQuery(ChartDoctorsTodayDocument, {
    variables: { branchId: branch?.id ?? '', ...range },
    skip: branch === null,
  });
  return data?.branchCalendar.doctors.map((doctor) => doctor.user);
}
