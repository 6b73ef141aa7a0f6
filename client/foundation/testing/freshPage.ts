// For tests that run in a document (jsdom), first of the setup files: the document project's files share one worker
// and its loaded libraries (React, Apollo, the page itself), so each file starts here from a clean slate.
import { toast } from 'sonner';
import { vi } from 'vitest';

// The client's own modules load afresh for each file: module-level stores, caches and registries start empty, and a
// file's `vi.mock` reaches the modules it imports. Libraries stay loaded.
vi.resetModules();
vi.useRealTimers();

// What an earlier file left in the page. The toast library is one of the shared libraries: a toast an earlier file
// left open would be replayed into this file's toaster and take a visible place.
toast.dismiss();
localStorage.clear();
sessionStorage.clear();
for (const attribute of [...document.documentElement.attributes]) document.documentElement.removeAttribute(attribute.name);
document.head.replaceChildren();
document.body.replaceChildren();
document.title = '';
