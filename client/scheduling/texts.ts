// The scheduling module's texts, loaded with its screens.
import type { ModuleTexts } from '../foundation/i18n/catalogues';
import appointmentsAr from './appointments/messages.ar.json';
import appointmentsEn from './appointments/messages.en.json';
import calendarAr from './calendar/messages.ar.json';
import calendarEn from './calendar/messages.en.json';
import dialogAr from './dialog/messages.ar.json';
import dialogEn from './dialog/messages.en.json';
import smsAr from './sms/messages.ar.json';
import smsEn from './sms/messages.en.json';

const schedulingTexts: ModuleTexts = {
  en: [calendarEn, dialogEn, smsEn, appointmentsEn],
  ar: [calendarAr, dialogAr, smsAr, appointmentsAr],
};

export default schedulingTexts;
