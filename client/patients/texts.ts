// The patients module's texts, loaded with its screens.
import type { ModuleTexts } from '../foundation/i18n/catalogues';
import directoryAr from './directory/messages.ar.json';
import directoryEn from './directory/messages.en.json';
import bulkAr from './directory/bulk/messages.ar.json';
import bulkEn from './directory/bulk/messages.en.json';
import formAr from './form/messages.ar.json';
import formEn from './form/messages.en.json';
import pickerAr from './picker/messages.ar.json';
import pickerEn from './picker/messages.en.json';
import recordAr from './record/messages.ar.json';
import recordEn from './record/messages.en.json';
import sharedAr from './shared/messages.ar.json';
import sharedEn from './shared/messages.en.json';

const patientTexts: ModuleTexts = {
  en: [sharedEn, formEn, pickerEn, recordEn, directoryEn, bulkEn],
  ar: [sharedAr, formAr, pickerAr, recordAr, directoryAr, bulkAr],
};

export default patientTexts;
