// Routes link clicks meant for another window to the host's link opener: a click nobody handled, with the primary
// button and neither Meta nor Alt, on a link whose target is "_blank" or with Control or Shift held, to an http,
// https, mailto or tel address. Every other click stays with the web view.
(() => {
  'use strict';
  const schemes = new Set(['http:', 'https:', 'mailto:', 'tel:']);

  function nearestLink(event) {
    for (const node of event.composedPath()) {
      if (node.localName === 'a' || node.localName === 'area') return node;
    }
    return null;
  }

  function schemeOf(address) {
    const match = /^[a-z][a-z0-9+.-]*:/i.exec(address);
    return match ? match[0].toLowerCase() : '';
  }

  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = nearestLink(event);
    if (!link || !link.hasAttribute('href') || typeof link.href !== 'string') return;
    const newWindow = String(link.target).toLowerCase() === '_blank' || event.ctrlKey || event.shiftKey;
    if (!newWindow || !schemes.has(schemeOf(link.href))) return;
    event.preventDefault();
    window.__CORVANE_DESKTOP__.invoke('open_url', { url: link.href }).catch((error) => {
      console.warn('Opening the link failed', error);
    });
  });
})();
