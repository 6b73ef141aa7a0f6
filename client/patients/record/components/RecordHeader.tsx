import { Fragment, type ReactNode } from 'react';
import { useT } from '../../../foundation/i18n/useLocale';
import type { PatientProfileFieldsFragment } from '../../../src/gql/graphql';
import type { Badge } from '../useHeaderFacts';

export interface RecordHeaderProps {
  readonly patient: PatientProfileFieldsFragment;
  readonly primary: string;
  readonly secondary: string | null;
  readonly initials: string;
  readonly badges: readonly Badge[];
  readonly facts: readonly string[];
  readonly lastVisit: string;
  readonly nextVisit: string;
  readonly recall: string | null;
  readonly alerts: ReactNode;
  readonly actions: ReactNode;
  /** The "Edit tags" control, for a user who may edit the patient. */
  readonly editTags: ReactNode;
  readonly failure: string | null;
}

const BADGE_TEXT: Record<Badge, string> = {
  pending: 'patientProfile.header.pending',
  temporary: 'patientProfile.header.temporary',
  disabled: 'patientProfile.header.disabled',
};

export function RecordHeader(props: RecordHeaderProps) {
  const t = useT();
  const { patient } = props;
  return (
    <header className="record-header card">
      <div className="record-header__photo" aria-hidden="true">
        {props.initials}
      </div>
      <div className="record-header__identity">
        <h2 className="record-header__name">{props.primary}</h2>
        {props.secondary && <p className="record-header__secondary">{props.secondary}</p>}
        <p className="record-header__badges">
          {patient.fileNumber > 0 && <span>{t('patientProfile.header.fileNumber', { fileNumber: patient.fileNumber })}</span>}
          {props.badges.map((badge) => (
            <span key={badge} className={`record-badge record-badge--${badge}`}>
              {t(BADGE_TEXT[badge])}
            </span>
          ))}
        </p>
        <p className="record-header__facts">
          {/* Each fact stays whole on its line; the line wraps between them. */}
          {props.facts.map((fact, index) => (
            <Fragment key={index}>
              {index > 0 && ' · '}
              <span className="record-header__fact">{fact}</span>
            </Fragment>
          ))}
        </p>
        {props.alerts}
        {(patient.tags.length > 0 || props.recall || props.editTags) && (
          <p className="record-header__tags">
            {patient.tags.map((tag) => (
              <span key={tag.id} className="record-tag" style={{ borderColor: tag.color }}>
                {tag.name}
              </span>
            ))}
            {props.editTags}
            {props.recall && <span className="record-chip">{props.recall}</span>}
          </p>
        )}
      </div>
      <dl className="record-header__visits">
        <dt>{t('patientProfile.header.lastVisit')}</dt>
        <dd>{props.lastVisit}</dd>
        <dt>{t('patientProfile.header.nextVisit')}</dt>
        <dd>{props.nextVisit}</dd>
      </dl>
      {props.actions}
      {props.failure && (
        <p className="record-header__failure" role="alert">
          {props.failure}
        </p>
      )}
    </header>
  );
}
