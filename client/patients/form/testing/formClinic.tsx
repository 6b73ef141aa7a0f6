import { createMemoryHistory } from '@tanstack/react-router';
import { render } from '@testing-library/react';
import { App, createAppRouter } from '../../../app/testing/loadedApp';
import { createServices } from '../../../foundation/app/services';
import type { Language } from '../../../foundation/i18n/languages';
import { FakeWebSocket } from '../../../foundation/live/testing/fakeWebSocket';
import { fakeMe } from '../../../foundation/testing/fakeMe';
import { fakeClinicPlatform } from '../../../foundation/testing/renderApp';

// The whole application over a fake clinic service that also answers the patient form's operations.

export interface SentOperation {
  readonly operationName: string;
  readonly variables: Record<string, unknown>;
}

/** A data field's value, or a refusal with its extensions. */
export type FormAnswer = unknown | { readonly refused: Record<string, unknown> };

export interface FormClinicOptions {
  readonly permissions?: readonly string[];
  readonly requiredPatientFields?: readonly string[];
  readonly allowTemporaryPatients?: boolean;
  readonly customFields?: readonly object[];
  /** The stored patient, or a refusal's extensions. */
  readonly patient?: object | { readonly refused: Record<string, unknown> };
  /** Answers CreatePatient, UpdatePatient and PatientDuplicates from their variables. */
  readonly answer?: (operationName: string, variables: Record<string, unknown>) => FormAnswer;
}

const FIELDS: Readonly<Record<string, string>> = {
  CreatePatient: 'createPatient',
  UpdatePatient: 'updatePatient',
  PatientDuplicates: 'patientDuplicates',
};

/** A stored patient as `PatientFormFields` answers it. */
export function storedPatient(change: Record<string, unknown> = {}) {
  return {
    __typename: 'Patient',
    id: 'patient-7',
    displayName: 'سلمى الراوي',
    title: null, firstName: 'سلمى', lastName: 'الراوي', firstNameEn: null, lastNameEn: null, gender: 'FEMALE',
    birthDate: null, birthMonth: 2, birthDay: 29, maritalStatus: null, nationalId: null, idType: null, nationality: null,
    job: 'Teacher', phone1: '+9647701234567', phone2: null, email: null, address: null, country: 'IQ', state: null,
    emergencyName: null, emergencyPhones: [], emergencyAddress: null, emergencyRelation: null, taxPercent: null,
    referralSubSource: null, referralDetails: null, fileNumber: 12, customId: null, referenceId: null, language: null,
    customValues: {}, branch: { __typename: 'Branch', id: 'branch-a', name: 'Karrada' }, practitioner: null,
    referralSource: null, referredByUser: null, referredByPatient: null, priceListId: null, priceList: null,
    ...change,
  };
}

export function renderFormAt(path: string, locale: Language = 'en', options: FormClinicOptions = {}) {
  const {
    permissions = ['VIEW_PATIENTS_DETAILS', 'ADD_NEW_PATIENT', 'EDIT_PATIENT'],
    requiredPatientFields = ['firstName', 'phone1'],
    allowTemporaryPatients = false,
    customFields = [],
    patient = storedPatient(),
    answer = () => ({ refused: { code: 'INTERNAL' } }),
  } = options;
  const sent: SentOperation[] = [];
  const base = fakeClinicPlatform({ me: fakeMe({ permissions: [...permissions] }) });
  const respond = (body: unknown) => new Response(JSON.stringify(body), { headers: { 'content-type': 'application/json' } });
  const platform = {
    ...base,
    fetch: async (url: string, init?: RequestInit) => {
      const request = JSON.parse(String(init?.body)) as { operationName?: string; variables?: Record<string, unknown> };
      const name = request.operationName ?? '';
      const variables = request.variables ?? {};
      const field = FIELDS[name];
      if (field) {
        sent.push({ operationName: name, variables });
        const result = answer(name, variables) as { refused?: Record<string, unknown> } | null;
        return respond(
          result && typeof result === 'object' && 'refused' in result
            ? { errors: [{ message: 'refused', extensions: result.refused }] }
            : { data: { [field]: result } },
        );
      }
      switch (name) {
        case 'PatientFormOptions':
          return respond({
            data: {
              companySettings: { __typename: 'CompanySettings', requiredPatientFields, allowTemporaryPatients },
              company: { __typename: 'Company', id: 'company-1', country: 'IQ', taxPercent: '0' },
              referralSources: [{ __typename: 'CompanyListEntry', id: 'ref-1', value: 'Instagram' }],
              customFields,
            },
          });
        case 'PatientForEdit':
          return respond('refused' in patient ? { errors: [{ message: 'refused', extensions: patient.refused }] } : { data: { patient } });
        case 'PatientFormDoctors':
          return respond({
            data: {
              branchCalendar: {
                __typename: 'BranchCalendar',
                branchId: variables.branchId,
                doctors: [{ __typename: 'CalendarDoctor', user: { __typename: 'StaffMember', id: 'user-doc', name: 'Dr. Sara' } }],
              },
            },
          });
        default:
          return base.fetch(url, init);
      }
    },
  };
  const services = createServices({ platform, webSocket: FakeWebSocket });
  const router = createAppRouter(services, createMemoryHistory({ initialEntries: [path] }));
  render(<App services={services} router={router} locale={locale} />);
  return { router, sent };
}
