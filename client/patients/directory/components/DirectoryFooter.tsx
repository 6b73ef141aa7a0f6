import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { DIRECTORY_PAGE_SIZES, type DirectoryPageSize } from '../directoryTypes';

export interface DirectoryFooterProps {
  readonly total: number | null;
  readonly page: number;
  readonly pageSize: DirectoryPageSize;
  /** The name of the branch the totals cover; null for all the user's branches. */
  readonly branchName: string | null;
  readonly onPage: (page: number) => void;
  readonly onPageSize: (size: DirectoryPageSize) => void;
}

/** The total, what it covers, the rows-per-page choice and the page buttons. */
export function DirectoryFooter({ total, page, pageSize, branchName, onPage, onPageSize }: DirectoryFooterProps) {
  const { t } = useLocale();
  const { formatters } = useShell();
  const pages = total === null ? null : Math.max(1, Math.ceil(total / pageSize));
  return (
    <footer className="directory-footer">
      <p className="directory-footer__total" aria-live="polite">
        {total !== null && t('patients.directory.paging.total', { count: total })}
      </p>
      <p className="directory-footer__scope">
        {branchName === null
          ? t('patients.directory.paging.allBranches')
          : t('patients.directory.paging.oneBranch', { branch: branchName })}
      </p>
      <label className="directory-footer__size">
        <span>{t('patients.directory.paging.pageSize')}</span>
        <select value={pageSize} onChange={(event) => onPageSize(Number(event.target.value) as DirectoryPageSize)}>
          {DIRECTORY_PAGE_SIZES.map((size) => (
            <option key={size} value={size}>
              {formatters.number(size)}
            </option>
          ))}
        </select>
      </label>
      {pages !== null && (
        <nav className="directory-footer__pages" aria-label={t('patients.directory.paging.page', { page, pages })}>
          <button type="button" className="directory-button" disabled={page <= 1} onClick={() => onPage(page - 1)}>
            <span aria-hidden="true" className="directory-footer__arrow">‹</span>
            <span className="visually-hidden">{t('patients.directory.paging.previous')}</span>
          </button>
          <span>{t('patients.directory.paging.page', { page, pages })}</span>
          <button type="button" className="directory-button" disabled={page >= pages} onClick={() => onPage(page + 1)}>
            <span aria-hidden="true" className="directory-footer__arrow">›</span>
            <span className="visually-hidden">{t('patients.directory.paging.next')}</span>
          </button>
        </nav>
      )}
    </footer>
  );
}
