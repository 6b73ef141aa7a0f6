import { useT } from '../../../foundation/i18n/useLocale';
import { PANEL_PAGE_SIZE } from './panelPaging';

export interface PanelPagerProps {
  readonly page: number;
  readonly total: number;
  readonly onPage: (page: number) => void;
}

/** Previous and next for a panel's pages; nothing when everything fits on one. */
export function PanelPager({ page, total, onPage }: PanelPagerProps) {
  const t = useT();
  const pages = Math.max(1, Math.ceil(total / PANEL_PAGE_SIZE));
  if (pages <= 1) return null;
  return (
    <nav className="tool-panel__pager" aria-label={t('patientTools.pager.label')}>
      <button type="button" className="button tool-quiet" disabled={page <= 1} onClick={() => onPage(page - 1)}>
        {t('patientTools.pager.previous')}
      </button>
      <span>{t('patientTools.pager.position', { page, pages })}</span>
      <button type="button" className="button tool-quiet" disabled={page >= pages} onClick={() => onPage(page + 1)}>
        {t('patientTools.pager.next')}
      </button>
    </nav>
  );
}
