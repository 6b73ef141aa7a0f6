import { useApolloClient } from '@apollo/client/react';
import { useState } from 'react';
import { toast } from 'sonner';
import { PatientsExportDocument } from '../../../src/gql/graphql';
import { toApiError } from '../../../foundation/api/toApiError';
import { saveFile } from '../../../foundation/hooks/saveFile';
import { useSingleFlight } from '../../../foundation/hooks/useSingleFlight';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { todayInZone } from '../../../foundation/locale/dates/calendarDays';
import { useShell } from '../../../foundation/shell/context/useShell';
import type { DirectoryFilter, DirectorySort } from '../directoryTypes';
import { collectExport, EXPORT_MAX_ROWS, EXPORT_PAGE_SIZE } from './collectExport';
import { csvDocument } from './csv';
import { exportFileName, exportHeader, exportRow, type ExportTexts } from './exportRows';

export interface ExportProgress {
  readonly done: number;
  readonly total: number;
}

/**
 * Exports the directory's current filter and sort as a CSV file, one export at a time. Pages come from the server,
 * never from the cache (and are not kept in it); a failure stops the export with its message.
 */
export function usePatientExport(filter: DirectoryFilter, sort: DirectorySort) {
  const { t, locale } = useLocale();
  const { me, formatters } = useShell();
  const client = useApolloClient();
  const flight = useSingleFlight();
  const [progress, setProgress] = useState<ExportProgress | null>(null);

  const run = () =>
    flight.run(async () => {
      setProgress({ done: 0, total: 0 });
      try {
        const collected = await collectExport(
          async (page) => {
            const { data } = await client.query({
              query: PatientsExportDocument,
              variables: { filter, sort, page: { page, pageSize: EXPORT_PAGE_SIZE } },
              fetchPolicy: 'no-cache',
            });
            if (!data) throw new Error('The export page came back empty');
            return data.patients;
          },
          (done, total) => setProgress({ done, total }),
        );
        const texts: ExportTexts = { t, locale, date: (instant) => formatters.date(instant) };
        const csv = csvDocument([exportHeader(texts), ...collected.items.map((patient) => exportRow(patient, texts))]);
        saveFile(new Blob([csv], { type: 'text/csv;charset=utf-8' }), exportFileName(todayInZone(me.company.timeZone)));
        if (collected.total > EXPORT_MAX_ROWS) toast.warning(t('patientTools.export.truncated', { max: EXPORT_MAX_ROWS }));
        else toast.success(t('patientTools.export.done', { count: collected.items.length }));
      } catch (error) {
        toast.error(t('patientTools.export.failed'), { description: t(`errors.${toApiError(error).code}`) });
      } finally {
        setProgress(null);
      }
    });

  return { running: flight.busy, progress, run: () => void run() };
}
