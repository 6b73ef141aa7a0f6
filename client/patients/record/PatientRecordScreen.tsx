import { useQuery } from '@apollo/client/react';
import { QueryErrorNotice } from '../../foundation/api/QueryErrorNotice';
import { toApiError } from '../../foundation/api/toApiError';
import { useLocale } from '../../foundation/i18n/useLocale';
import { useTabTitle } from '../../foundation/workspace/tabs/useTabTitle';
import { PatientProfileDocument } from '../../src/gql/graphql';
import { patientDisplayNames } from '../public';
import { RecordNotFound } from './components/RecordNotFound';
import { RecordView } from './components/RecordView';
import { useRecordAddress } from './useRecordAddress';
import { useRecordLive } from './useRecordLive';
import './record.css';

/** `/patients/$patientId`: the patient's record, kept current by the patient's live events. */
export function PatientRecordScreen() {
  const { locale, t } = useLocale();
  const address = useRecordAddress();
  const { patientId } = address;
  const profile = useQuery(PatientProfileDocument, { variables: { id: patientId }, notifyOnNetworkStatusChange: true });
  useRecordLive(patientId);
  const shown = profile.data ?? (profile.previousData?.patient.id === patientId ? profile.previousData : undefined);
  const patient = shown?.patient;
  useTabTitle(patient ? patientDisplayNames(patient, locale).primary : null);

  const code = profile.error ? toApiError(profile.error).code : null;
  if (code === 'NOT_FOUND') return <RecordNotFound />;
  const retry = () => void profile.refetch().catch(() => undefined);
  if (!shown || !patient) {
    return profile.error ? <QueryErrorNotice error={profile.error} onRetry={retry} /> : <p className="record-loading">{t('common.loading')}</p>;
  }
  return (
    <>
      {profile.error && <QueryErrorNotice error={profile.error} onRetry={retry} />}
      <RecordView
        key={patient.id}
        patient={patient}
        allowDelete={shown.companySettings.allowDelete}
        notation={shown.companySettings.chartNotation}
        address={address}
      />
    </>
  );
}
