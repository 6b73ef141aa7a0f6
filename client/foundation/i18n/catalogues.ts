import appAr from '../app/messages.ar.json';
import appEn from '../app/messages.en.json';
import sessionAr from '../session/messages.ar.json';
import sessionEn from '../session/messages.en.json';
import signInAr from '../session/signin/messages.ar.json';
import signInEn from '../session/signin/messages.en.json';
import passwordAr from '../session/password/messages.ar.json';
import passwordEn from '../session/password/messages.en.json';
import linksAr from '../session/links/messages.ar.json';
import linksEn from '../session/links/messages.en.json';
import localePreferencesAr from '../locale/preferences/messages.ar.json';
import localePreferencesEn from '../locale/preferences/messages.en.json';
import localeNumbersAr from '../locale/numbers/messages.ar.json';
import localeNumbersEn from '../locale/numbers/messages.en.json';
import localeDatesAr from '../locale/dates/messages.ar.json';
import localeDatesEn from '../locale/dates/messages.en.json';
import numberFieldsAr from '../fields/number/messages.ar.json';
import numberFieldsEn from '../fields/number/messages.en.json';
import moneyFieldsAr from '../fields/money/messages.ar.json';
import moneyFieldsEn from '../fields/money/messages.en.json';
import dateFieldsAr from '../fields/date/messages.ar.json';
import dateFieldsEn from '../fields/date/messages.en.json';
import shellAr from '../shell/messages.ar.json';
import shellEn from '../shell/messages.en.json';
import workspaceTabsAr from '../workspace/tabs/messages.ar.json';
import workspaceTabsEn from '../workspace/tabs/messages.en.json';
import paletteAr from '../workspace/palette/messages.ar.json';
import paletteEn from '../workspace/palette/messages.en.json';
import shortcutsAr from '../workspace/shortcuts/messages.ar.json';
import shortcutsEn from '../workspace/shortcuts/messages.en.json';
import helpAr from '../workspace/help/messages.ar.json';
import helpEn from '../workspace/help/messages.en.json';
import guardsAr from '../workspace/guards/messages.ar.json';
import guardsEn from '../workspace/guards/messages.en.json';
import notificationsAr from '../notifications/messages.ar.json';
import notificationsEn from '../notifications/messages.en.json';
import patientPickerAr from '../../patients/picker/messages.ar.json';
import patientPickerEn from '../../patients/picker/messages.en.json';
import patientProfileAr from '../../patients/record/messages.ar.json';
import patientProfileEn from '../../patients/record/messages.en.json';
import patientDirectoryAr from '../../patients/directory/messages.ar.json';
import patientDirectoryEn from '../../patients/directory/messages.en.json';
import patientToolsAr from '../../patients/directory/bulk/messages.ar.json';
import patientToolsEn from '../../patients/directory/bulk/messages.en.json';
import patientSharedAr from '../../patients/shared/messages.ar.json';
import patientSharedEn from '../../patients/shared/messages.en.json';
import patientFormAr from '../../patients/form/messages.ar.json';
import patientFormEn from '../../patients/form/messages.en.json';
import chartAr from '../../clinical/chart/messages.ar.json';
import chartEn from '../../clinical/chart/messages.en.json';
import toothNotesAr from '../../clinical/chart/notes/messages.ar.json';
import toothNotesEn from '../../clinical/chart/notes/messages.en.json';
import toothCanalsAr from '../../clinical/chart/canals/messages.ar.json';
import toothCanalsEn from '../../clinical/chart/canals/messages.en.json';
import { mergeCatalogueParts } from './catalogue';
import rootAr from './messages.ar.json';
import rootEn from './messages.en.json';
import type { Catalogues } from './translator';

/** Every module's texts, merged per language. A module adds its two files here. */
export const catalogues: Catalogues = {
  en: mergeCatalogueParts([
    rootEn,
    patientSharedEn,
    patientFormEn,
    sessionEn,
    signInEn,
    passwordEn,
    linksEn,
    appEn,
    localePreferencesEn,
    localeNumbersEn,
    localeDatesEn,
    numberFieldsEn,
    moneyFieldsEn,
    dateFieldsEn,
    shellEn,
    paletteEn,
    shortcutsEn,
    helpEn,
    workspaceTabsEn,
    guardsEn,
    notificationsEn,
    chartEn,
    toothNotesEn, toothCanalsEn,
    patientPickerEn,
    patientProfileEn,
    patientDirectoryEn,
    patientToolsEn,
  ]),
  ar: mergeCatalogueParts([
    rootAr,
    patientSharedAr,
    patientFormAr,
    sessionAr,
    signInAr,
    passwordAr,
    linksAr,
    appAr,
    localePreferencesAr,
    localeNumbersAr,
    localeDatesAr,
    numberFieldsAr,
    moneyFieldsAr,
    dateFieldsAr,
    shellAr,
    paletteAr,
    shortcutsAr,
    helpAr,
    workspaceTabsAr,
    guardsAr,
    notificationsAr,
    chartAr,
    toothNotesAr, toothCanalsAr,
    patientPickerAr,
    patientProfileAr,
    patientDirectoryAr,
    patientToolsAr,
  ]),
};
