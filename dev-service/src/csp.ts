import { execFileSync } from 'node:child_process';
import fs from 'node:fs';

/** The production content security policy printed by the project's script, or null when there is no script. */
export function readProductionCsp(script: string, warn: (message: string) => void): string | null {
  if (!fs.existsSync(script)) return null;
  try {
    const output = execFileSync(process.execPath, [script, 'production'], { encoding: 'utf8', timeout: 10_000 });
    const policy = output.trim().replace(/\s*\n\s*/g, ' ');
    return policy || null;
  } catch (error) {
    warn(`The content security policy script failed; pages are served without the header (${(error as Error).message})`);
    return null;
  }
}
