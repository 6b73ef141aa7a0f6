import appAr from '../app/messages.ar.json';
import appEn from '../app/messages.en.json';
import sessionAr from '../session/messages.ar.json';
import sessionEn from '../session/messages.en.json';
import { mergeCatalogueParts } from './catalogue';
import rootAr from './messages.ar.json';
import rootEn from './messages.en.json';
import type { Catalogues } from './translator';

/** Every module's texts, merged per language. A module adds its two files here. */
export const catalogues: Catalogues = {
  en: mergeCatalogueParts([rootEn, sessionEn, appEn]),
  ar: mergeCatalogueParts([rootAr, sessionAr, appAr]),
};
