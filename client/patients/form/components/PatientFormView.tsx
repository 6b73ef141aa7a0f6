import { useMemo } from 'react';
import type { PatientFormFieldsFragment, PatientFormOptionsQuery } from '../../../src/gql/graphql';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { usePermission } from '../../../foundation/shell/access/usePermission';
import { useShell } from '../../../foundation/shell/context/useShell';
import { PatientPicker } from '../../public';
import type { PatientFormValues } from '../formValues';
import { GENDERS, ID_TYPES, MARITAL_STATUSES, PATIENT_LANGUAGES, PATIENT_TITLES } from '../patientInputSchema';
import { regionOptions } from '../regionOptions';
import { SECTION_FIELDS, type SectionId } from '../sections';
import { useDuplicateCheck } from '../useDuplicateCheck';
import { useFormDoctors, usePriceListOptions } from '../useFormOptions';
import { usePatientForm } from '../usePatientForm';
import { BirthFields } from './BirthFields';
import { CustomFieldInputs } from './CustomFieldInputs';
import { DuplicatePanel } from './DuplicatePanel';
import { EmergencyPhones } from './EmergencyPhones';
import { FormSection } from './FormSection';
import { SelectInput, TextInput, type SelectOption } from './inputs';
import { PhoneInput } from './PhoneInput';
import { PriceListField } from './PriceListField';

export interface PatientFormViewProps {
  readonly options: PatientFormOptionsQuery;
  readonly initialValues: PatientFormValues;
  readonly defaults: PatientFormValues;
  /** The stored record when editing. */
  readonly patient: PatientFormFieldsFragment | null;
  readonly onCancel: () => void;
}

type TextFieldName = Exclude<keyof PatientFormValues, 'birthMode' | 'emergencyPhones' | 'temporary' | 'customValues'>;

/** Every field of a patient in its section, with the live duplicate check and the save button. */
export function PatientFormView({ options, initialValues, defaults, patient, onCancel }: PatientFormViewProps) {
  const { t, locale } = useLocale();
  const { me } = useShell();
  const mayEditPatientId = usePermission('EDIT_PATIENT_ID');
  const mayViewPriceLists = usePermission('VIEW_PRICE_LIST');
  const required = options.companySettings.requiredPatientFields;
  const form = usePatientForm({ initialValues, defaults, patient, requiredFields: required, customFields: options.customFields });
  const { values, errors, setField } = form;
  const duplicates = useDuplicateCheck(values, patient?.id ?? null);
  const doctors = useFormDoctors(values.branchId);
  const priceLists = usePriceListOptions(mayViewPriceLists);
  const regions = useMemo<SelectOption[]>(() => regionOptions(locale).map((region) => ({ value: region.code, label: region.name })), [locale]);
  const country = options.company.country;
  const listSeparator = locale === 'ar' ? '، ' : ', ';

  const enumOptions = (group: string, list: readonly string[]) => list.map((value) => ({ value, label: t(`patient.${group}.${value}`) }));
  const label = (field: string) => t(`patient.field.${field}`);
  const isRequired = (field: string) => required.includes(field) && field !== 'lastName' && field !== 'lastNameEn';
  const text = (field: TextFieldName, maxLength: number, extra: { multiline?: boolean; type?: 'email'; dir?: 'ltr'; inputMode?: 'decimal' } = {}) => (
    <TextInput
      field={field}
      label={label(field)}
      value={values[field]}
      onChange={(value) => setField(field, value)}
      maxLength={maxLength}
      required={isRequired(field)}
      error={errors[field]}
      {...extra}
    />
  );
  const select = (field: TextFieldName, choices: readonly SelectOption[]) => (
    <SelectInput
      field={field}
      label={label(field)}
      value={values[field]}
      onChange={(value) => setField(field, value)}
      options={choices}
      emptyLabel={t('patientForm.notSet')}
      required={isRequired(field)}
      error={errors[field]}
    />
  );
  const staffChoices = (current: { id: string; name: string } | null | undefined) => {
    const list = doctors.doctors.map((doctor) => ({ value: doctor.id, label: doctor.name }));
    return current && !list.some((item) => item.value === current.id) ? [...list, { value: current.id, label: current.name }] : list;
  };
  const section = (id: SectionId, children: React.ReactNode, fields: readonly string[] = SECTION_FIELDS[id]) => (
    <FormSection
      title={t(`patientForm.section.${id}`)}
      summary={fields.map(label).join(listSeparator)}
      open={form.openSections.has(id)}
      onToggle={() => form.toggleSection(id)}
    >
      {children}
    </FormSection>
  );

  const branches = me.branches;
  const chosenBranch = branches.find((branch) => branch.id === values.branchId) ?? null;
  const storedTax = patient?.taxPercent && Number(patient.taxPercent) !== 0;
  const showTax = Number(options.company.taxPercent) > 0 || Boolean(storedTax);
  const customFields = options.customFields;

  return (
    <form
      ref={form.formRef}
      className="patient-form"
      noValidate
      onSubmit={(event) => {
        event.preventDefault();
        void form.save();
      }}
    >
      {form.banner && (
        <div className="patient-form__banner" role="alert">
          {t(form.banner)}
        </div>
      )}

      <section className="patient-form__section patient-form__section--fixed">
        <h2 className="patient-form__section-title">{t('patientForm.section.identity')}</h2>
        {branches.length > 1 &&
          select(
            'branchId',
            branches.map((branch) => ({ value: branch.id, label: branch.name })),
          )}
        {text('firstName', 100)}
        {text('firstNameEn', 100)}
        {select('gender', enumOptions('gender', GENDERS))}
        <BirthFields values={values} onChange={setField} errors={errors} required={isRequired('birthDate')} />
        {!patient && options.companySettings.allowTemporaryPatients && (
          <label className="patient-form__check" data-field="temporary">
            <input type="checkbox" checked={values.temporary} onChange={(event) => setField('temporary', event.target.checked)} />
            {label('temporary')}
          </label>
        )}
      </section>

      <section className="patient-form__section patient-form__section--fixed">
        <h2 className="patient-form__section-title">{t('patientForm.section.contact')}</h2>
        <PhoneInput field="phone1" label={label('phone1')} value={values.phone1} onChange={(value) => setField('phone1', value)} country={country} error={errors.phone1} required={isRequired('phone1')} />
        <PhoneInput field="phone2" label={label('phone2')} value={values.phone2} onChange={(value) => setField('phone2', value)} country={country} error={errors.phone2} required={isRequired('phone2')} />
      </section>

      <DuplicatePanel check={duplicates} />

      {section(
        'personal',
        <>
          {select('title', enumOptions('title', PATIENT_TITLES))}
          {text('job', 100)}
          <label className="patient-form__check">
            <input type="checkbox" checked={form.idDetails} onChange={(event) => form.showIdDetails(event.target.checked)} />
            {t('patientForm.addIdDetails')}
          </label>
          {form.idDetails && (
            <>
              {select('idType', enumOptions('idType', ID_TYPES))}
              {text('nationalId', 50)}
              {select('nationality', regions)}
              {select('maritalStatus', enumOptions('maritalStatus', MARITAL_STATUSES))}
            </>
          )}
        </>,
      )}

      {section(
        'moreContact',
        <>
          {text('email', 254, { type: 'email', dir: 'ltr' })}
          {text('state', 100)}
          {select('country', regions)}
          {select('language', enumOptions('language', PATIENT_LANGUAGES))}
          {text('address', 500, { multiline: true })}
        </>,
      )}

      {section(
        'emergency',
        <>
          {text('emergencyName', 100)}
          {text('emergencyRelation', 50)}
          <EmergencyPhones
            phones={values.emergencyPhones}
            onChange={(phones) => setField('emergencyPhones', phones)}
            country={country}
            error={errors.emergencyPhones}
            required={isRequired('emergencyPhones')}
          />
          {text('emergencyAddress', 500, { multiline: true })}
        </>,
      )}

      {section(
        'care',
        <>
          {!doctors.failed && select('practitionerId', staffChoices(patient?.practitioner))}
          {select('referralSourceId', options.referralSources.map((source) => ({ value: source.id, label: source.value })))}
          {text('referralSubSource', 100)}
          <div className="patient-form__field" data-field="referredByPatientId">
            <span className="patient-form__label" id="referred-by-patient-label">
              {label('referredByPatientId')}
            </span>
            <PatientPicker
              value={values.referredByPatientId || null}
              onChange={(id) => setField('referredByPatientId', id ?? '')}
              excludeIds={patient ? [patient.id] : []}
              label={label('referredByPatientId')}
              invalid={Boolean(errors.referredByPatientId)}
            />
            {errors.referredByPatientId && <p className="field-hint field-hint--error">{t(errors.referredByPatientId)}</p>}
          </div>
          {!doctors.failed && select('referredByUserId', staffChoices(patient?.referredByUser))}
          {text('referralDetails', 1000, { multiline: true })}
        </>,
      )}

      {(mayViewPriceLists || showTax) &&
        section(
          'billing',
          <>
            {mayViewPriceLists && (
              <PriceListField
                lists={priceLists.priceLists}
                failed={priceLists.failed}
                onRetry={priceLists.retry}
                branch={chosenBranch}
                value={values.priceListId}
                onChange={(value) => setField('priceListId', value)}
                error={errors.priceListId}
              />
            )}
            {showTax && text('taxPercent', 8, { dir: 'ltr', inputMode: 'decimal' })}
          </>,
          [...(mayViewPriceLists ? ['priceListId'] : []), ...(showTax ? ['taxPercent'] : [])],
        )}

      {section(
        'ids',
        <>
          {mayEditPatientId && text('customId', 50, { dir: 'ltr' })}
          {text('referenceId', 50, { dir: 'ltr' })}
        </>,
        mayEditPatientId ? ['customId', 'referenceId'] : ['referenceId'],
      )}

      {customFields.length > 0 && (
        <FormSection
          title={t('patientForm.section.more')}
          summary={customFields.map((field) => field.name).join(listSeparator)}
          open={form.openSections.has('more')}
          onToggle={() => form.toggleSection('more')}
        >
          <CustomFieldInputs fields={customFields} values={values.customValues} onChange={form.setCustomValue} errors={errors} />
        </FormSection>
      )}

      <div className="patient-form__actions">
        <button type="submit" className="button" disabled={form.saving} aria-busy={form.saving || undefined}>
          {form.saving ? t('patientForm.saving') : t(patient ? 'patientForm.saveChanges' : 'patientForm.save')}
        </button>
        <button type="button" className="button" onClick={onCancel}>
          {t('patientForm.cancel')}
        </button>
      </div>
      {form.guardPrompt}
    </form>
  );
}
