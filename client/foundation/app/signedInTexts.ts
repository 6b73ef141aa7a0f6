// The texts of the signed-in area's shared pieces: the shell, the workspace (tabs, palette, shortcuts, help, the
// unsaved-changes guard), the notifications and the shared fields. They load with the signed-in area, like a
// module's texts, so the sign-in screen does not carry them.
import dateFieldsAr from '../fields/date/messages.ar.json';
import dateFieldsEn from '../fields/date/messages.en.json';
import moneyFieldsAr from '../fields/money/messages.ar.json';
import moneyFieldsEn from '../fields/money/messages.en.json';
import numberFieldsAr from '../fields/number/messages.ar.json';
import numberFieldsEn from '../fields/number/messages.en.json';
import type { ModuleTexts } from '../i18n/catalogues';
import notificationsAr from '../notifications/messages.ar.json';
import notificationsEn from '../notifications/messages.en.json';
import shellAr from '../shell/messages.ar.json';
import shellEn from '../shell/messages.en.json';
import guardsAr from '../workspace/guards/messages.ar.json';
import guardsEn from '../workspace/guards/messages.en.json';
import helpAr from '../workspace/help/messages.ar.json';
import helpEn from '../workspace/help/messages.en.json';
import paletteAr from '../workspace/palette/messages.ar.json';
import paletteEn from '../workspace/palette/messages.en.json';
import shortcutsAr from '../workspace/shortcuts/messages.ar.json';
import shortcutsEn from '../workspace/shortcuts/messages.en.json';
import workspaceTabsAr from '../workspace/tabs/messages.ar.json';
import workspaceTabsEn from '../workspace/tabs/messages.en.json';

const SIGNED_IN_TEXTS: ModuleTexts = {
  en: [numberFieldsEn, moneyFieldsEn, dateFieldsEn, shellEn, paletteEn, shortcutsEn, helpEn, workspaceTabsEn, guardsEn, notificationsEn],
  ar: [numberFieldsAr, moneyFieldsAr, dateFieldsAr, shellAr, paletteAr, shortcutsAr, helpAr, workspaceTabsAr, guardsAr, notificationsAr],
};

export default SIGNED_IN_TEXTS;
