import '../foundation/app/zodWithoutEval';
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { FALLBACK_LANGUAGE, matchLanguage } from '../foundation/i18n/languages';
import { App } from './App';
import { trackFocusSource } from '../foundation/app/focusSource';
import { createAppRouter } from './router';
import { createStartServices } from '../foundation/app/startServices';

const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('Missing #root element');

trackFocusSource(document);
const services = createStartServices();
const router = createAppRouter(services);
const locale = matchLanguage(navigator.language) ?? FALLBACK_LANGUAGE;

createRoot(rootElement).render(
  <StrictMode>
    <App services={services} router={router} locale={locale} />
  </StrictMode>,
);
