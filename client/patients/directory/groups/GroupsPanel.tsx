import { useQuery } from '@apollo/client/react';
import { Link } from '@tanstack/react-router';
import { PatientGroupsDocument } from '../../../src/gql/graphql';
import { QueryErrorNotice } from '../../../foundation/api/QueryErrorNotice';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { useShell } from '../../../foundation/shell/context/useShell';
import { GROUP_BYS, type DirectoryGroupBy, type PanelProps } from '../directoryTypes';
import { groupLinkSearch } from './groupLink';
import '../bulk/tools.css';

/** The `groups` list: how many patients each practitioner, referral source or tag has in the list's branch. */
export function GroupsPanel({ search, branchId, onChange }: PanelProps) {
  const { t } = useLocale();
  const { formatters } = useShell();
  const by: DirectoryGroupBy = search.groupBy ?? 'PRACTITIONER';
  const query = useQuery(PatientGroupsDocument, { variables: { by, filter: branchId === null ? {} : { branchId } } });
  const groups = query.data?.patientGroups ?? [];

  return (
    <div className="tool-panel" aria-busy={query.loading}>
      <div className="choice-group" role="radiogroup" aria-label={t('patientTools.groups.by')}>
        {GROUP_BYS.map((option) => (
          <label key={option} className="choice-group__option">
            <input
              type="radio"
              name="group-by"
              checked={by === option}
              onChange={() => onChange({ groupBy: option === 'PRACTITIONER' ? undefined : option })}
            />
            {t(`patientTools.groups.option.${option}`)}
          </label>
        ))}
      </div>
      {query.error && !query.loading ? (
        <QueryErrorNotice error={query.error} onRetry={() => void query.refetch()} />
      ) : (
        <table className="tool-panel__table">
          <thead>
            <tr>
              <th scope="col">{t(`patientTools.groups.option.${by}`)}</th>
              <th scope="col">{t('patientTools.groups.count')}</th>
            </tr>
          </thead>
          <tbody>
            {groups.map((group) => {
              const target = groupLinkSearch(search, by, group.key ?? null);
              return (
                <tr key={group.key ?? ''}>
                  <td>
                    {target === null ? (
                      <span className="tool-panel__muted">{t('patientTools.groups.notSet')}</span>
                    ) : (
                      <Link to="/patients" search={target} dir="auto">
                        {group.label}
                      </Link>
                    )}
                  </td>
                  <td>{formatters.number(group.count)}</td>
                </tr>
              );
            })}
            {!query.loading && groups.length === 0 && (
              <tr>
                <td colSpan={2} className="tool-panel__muted">
                  {t('patientTools.groups.none')}
                </td>
              </tr>
            )}
          </tbody>
        </table>
      )}
    </div>
  );
}
