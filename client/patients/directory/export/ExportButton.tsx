import { useT } from '../../../foundation/i18n/useLocale';
import { usePermission } from '../../../foundation/shell/access/usePermission';
import type { ExportButtonProps } from '../directoryTypes';
import { usePatientExport } from './usePatientExport';
import '../bulk/tools.css';

/** "Export CSV" for users who may download; shows the export's progress while it runs. */
export function ExportButton({ filter, sort }: ExportButtonProps) {
  const mayDownload = usePermission('VIEW_DOWNLOAD');
  return mayDownload ? <ExportAction filter={filter} sort={sort} /> : null;
}

function ExportAction({ filter, sort }: ExportButtonProps) {
  const t = useT();
  const exporter = usePatientExport(filter, sort);
  return (
    <button type="button" className="button tool-quiet" disabled={exporter.running} aria-busy={exporter.running} onClick={exporter.run}>
      <span aria-live="polite">
        {exporter.progress
          ? t('patientTools.export.progress', { done: exporter.progress.done, total: exporter.progress.total })
          : t('patientTools.export.label')}
      </span>
    </button>
  );
}
