/** How long the object address of a saved file stays valid: enough for the engine to take the download over. */
const RELEASE_AFTER_MS = 30_000;

/**
 * Hands generated content (an export, a template, a document) to the browser engine as a download named `fileName`,
 * through a temporary object address and a hidden link. The desktop host accepts the app's own `blob:` downloads.
 */
export function saveFile(content: Blob, fileName: string): void {
  const url = URL.createObjectURL(content);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.append(link);
  try {
    link.click();
  } finally {
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), RELEASE_AFTER_MS);
  }
}
