// Reads the kernel keyring the credential store writes to. The suite runs in a user namespace of its own, so this
// persistent keyring is the test run's, never the user's.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

async function keyctl(...args) {
  const { stdout } = await run('keyctl', args);
  return stdout.trim();
}

// The payloads of every user key in the persistent keyring, whatever their descriptions and framing.
export async function persistentSecrets() {
  const keyring = await keyctl('get_persistent', '@s');
  const ids = (await keyctl('rlist', keyring)).split(/\s+/).filter(Boolean);
  const secrets = [];
  for (const id of ids) {
    const type = (await keyctl('rdescribe', id)).split(';')[0];
    if (type === 'user') secrets.push((await run('keyctl', ['pipe', id])).stdout);
  }
  return secrets;
}
