import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { trackFocusSource } from '../../app/focusSource';
import { GalleryPage } from './GalleryPage';

// The development page that shows every shared field; the production build leaves it out.
const rootElement = document.getElementById('root');
if (!rootElement) throw new Error('Missing #root element');

trackFocusSource(document);
createRoot(rootElement).render(
  <StrictMode>
    <GalleryPage />
  </StrictMode>,
);
