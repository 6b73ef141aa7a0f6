import type { Platform, UnsavedChangesReport } from '../../platform/types';

// The desktop host asks before its window closes while the page holds unsaved changes. Several screens may hold
// some at once: the host hears "dirty" while any of them does, with the texts of the latest, and "clean" once the
// last one lets go.

export type UnsavedChangesTexts = Omit<UnsavedChangesReport, 'dirty'>;

export interface UnsavedChangesReporter {
  /** Marks the page dirty until the returned function is called. */
  hold(texts: UnsavedChangesTexts): () => void;
}

export function createUnsavedChangesReporter(send: (report: UnsavedChangesReport) => Promise<void>): UnsavedChangesReporter {
  const holders: { texts: UnsavedChangesTexts }[] = [];
  const tell = (report: UnsavedChangesReport) => {
    // A host that cannot take the report closes its window without asking; the page has nothing better to do.
    send(report).catch(() => undefined);
  };
  return {
    hold(texts) {
      const holder = { texts };
      holders.push(holder);
      tell({ dirty: true, ...texts });
      return () => {
        const index = holders.indexOf(holder);
        if (index < 0) return;
        holders.splice(index, 1);
        const latest = holders.at(-1);
        tell(latest ? { dirty: true, ...latest.texts } : { dirty: false, ...texts });
      };
    },
  };
}

const reporters = new WeakMap<Platform, UnsavedChangesReporter>();

/** The page's reporter for a platform that can take reports (the desktop), else null. */
export function unsavedChangesReporterFor(platform: Platform): UnsavedChangesReporter | null {
  const { setUnsavedChanges } = platform;
  if (!setUnsavedChanges) return null;
  let reporter = reporters.get(platform);
  if (!reporter) {
    reporter = createUnsavedChangesReporter((report) => setUnsavedChanges.call(platform, report));
    reporters.set(platform, reporter);
  }
  return reporter;
}
