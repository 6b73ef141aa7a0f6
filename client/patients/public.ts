// What the rest of the application uses of the patients module: its contribution, and the pieces other screens show.
import type { ModuleContribution } from '../foundation/shell/modules/contribution';
import { loadPatientTexts } from './loadTexts';
import { patientRoutes } from './routes';

export const patientsModule = {
  id: 'patients',
  routes: patientRoutes,
  texts: loadPatientTexts,
  workspace: () => import('./workspace'),
} satisfies ModuleContribution;

export { displayPhone, regionFromCurrency } from './phone/displayPhone';
export { usePhoneDisplay } from './phone/usePhoneDisplay';
export { patientDisplayNames } from '../foundation/patientNames/displayNames';
export { PatientPicker, type PatientPickerProps } from './picker/PatientPicker';
export { loadPatientTexts } from './loadTexts';
