// What other screens use of the patients module.
export { displayPhone, regionFromCurrency } from './phone/displayPhone';
export { usePhoneDisplay } from './phone/usePhoneDisplay';
export { patientDisplayNames } from '../foundation/patientNames/displayNames';
export { PatientPicker, type PatientPickerProps } from './picker/PatientPicker';
