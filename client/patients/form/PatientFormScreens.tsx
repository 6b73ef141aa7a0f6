import { useQuery } from '@apollo/client/react';
import { useNavigate, useParams } from '@tanstack/react-router';
import { useMemo, type ReactNode } from 'react';
import { PatientForEditDocument } from '../../src/gql/graphql';
import { QueryErrorNotice } from '../../foundation/api/QueryErrorNotice';
import { toApiError } from '../../foundation/api/toApiError';
import { useLocale } from '../../foundation/i18n/useLocale';
import { usePermission } from '../../foundation/shell/access/usePermission';
import { useShell } from '../../foundation/shell/context/useShell';
import { InAppLink } from '../../foundation/workspace/links/InAppLink';
import { useTabTitle } from '../../foundation/workspace/tabs/useTabTitle';
import { patientDisplayNames } from '../public';
import { PatientFormView } from './components/PatientFormView';
import { newPatientValues, valuesFromPatient } from './formValues';
import { useFormOptions } from './useFormOptions';
import './patientForm.css';

function Screen({ title, children }: { readonly title: string; readonly children: ReactNode }) {
  return (
    <div className="patient-form-screen">
      <h1 className="patient-form-screen__title">{title}</h1>
      {children}
    </div>
  );
}

function Loading() {
  const { t } = useLocale();
  return (
    <p className="patient-form-screen__loading" role="status">
      {t('common.loading')}
    </p>
  );
}

function Forbidden() {
  const { t } = useLocale();
  return <p role="alert">{t('errors.FORBIDDEN')}</p>;
}

/** `/patients/new`. */
export function NewPatientScreen() {
  const { t } = useLocale();
  const { branch } = useShell();
  const navigate = useNavigate();
  const allowed = usePermission(['ADD_NEW_PATIENT', 'ADD_PATIENTS_DETAILS']);
  const { options, loading, error, refetch } = useFormOptions();
  const title = t('patientForm.newTitle');
  useTabTitle(title);
  const defaults = useMemo(() => newPatientValues(branch?.id ?? null, options?.company.country ?? null), [branch, options]);

  let body: ReactNode;
  if (!allowed) body = <Forbidden />;
  else if (error) body = <QueryErrorNotice error={error} onRetry={() => void refetch()} />;
  else if (loading || !options) body = <Loading />;
  else {
    body = (
      <PatientFormView
        options={options}
        initialValues={defaults}
        defaults={defaults}
        patient={null}
        onCancel={() => void navigate({ to: '/patients' })}
      />
    );
  }
  return <Screen title={title}>{body}</Screen>;
}

/** `/patients/$patientId/edit`. */
export function EditPatientScreen() {
  const { t, locale } = useLocale();
  const { branch } = useShell();
  const navigate = useNavigate();
  const { patientId } = useParams({ strict: false }) as { patientId: string };
  const allowed = usePermission(['EDIT_PATIENTS_DETAILS', 'EDIT_PATIENT']);
  const { options, loading, error, refetch } = useFormOptions();
  const record = useQuery(PatientForEditDocument, { variables: { id: patientId }, fetchPolicy: 'network-only' });
  const patient = record.data?.patient ?? null;
  const name = patient ? patientDisplayNames(patient, locale).primary : null;
  const title = name ? t('patientForm.editTitle', { name }) : t('patientForm.newTitle');
  useTabTitle(name ? title : null);
  // The form starts from the patient as first loaded; a refetch of the same patient must not reset what is typed.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  const initialValues = useMemo(() => (patient ? valuesFromPatient(patient) : null), [patient?.id]);
  const defaults = useMemo(() => newPatientValues(branch?.id ?? null, options?.company.country ?? null), [branch, options]);

  let body: ReactNode;
  if (!allowed) body = <Forbidden />;
  else if (record.error) {
    const failure = toApiError(record.error);
    body =
      failure.code === 'NOT_FOUND' ? (
        <div role="alert" className="query-error">
          <p>{t('patientForm.notFound')}</p>
          <InAppLink to="/patients">{t('patientForm.backToPatients')}</InAppLink>
        </div>
      ) : (
        <QueryErrorNotice error={record.error} onRetry={() => void record.refetch()} />
      );
  } else if (error) body = <QueryErrorNotice error={error} onRetry={() => void refetch()} />;
  else if (loading || !options || !patient || !initialValues) body = <Loading />;
  else {
    body = (
      <PatientFormView
        key={patient.id}
        options={options}
        initialValues={initialValues}
        defaults={defaults}
        patient={patient}
        onCancel={() => void navigate({ to: '/patients/$patientId', params: { patientId: patient.id } })}
      />
    );
  }
  return <Screen title={name ? title : ''}>{body}</Screen>;
}
