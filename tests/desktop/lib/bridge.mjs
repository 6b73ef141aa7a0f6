// Requests through the host's HTTP bridge, driven command by command from the page.
import { app } from './app.mjs';

const decoder = new TextDecoder();

export function config(url, { method = 'GET', headers = [], body = null } = {}) {
  return {
    method,
    url,
    headers,
    data: body === null ? null : { $bytes: Array.from(Buffer.from(body)) },
  };
}

// The page's view of one bridged request: its request handle, then its response and body handle.
export class BridgedRequest {
  static async open(clientConfig) {
    const host = await app();
    return new BridgedRequest(host, await host.call('fetch', { clientConfig }));
  }

  constructor(host, rid) {
    this.host = host;
    this.rid = rid;
    this.response = null;
  }

  async send() {
    this.response = await this.host.call('fetch_send', { rid: this.rid });
    return this.response;
  }

  // One fetch_read_body: {text, ended}. The last byte of the answer is the end flag.
  async read() {
    const outcome = await this.host.invoke('fetch_read_body', { rid: this.response.rid });
    if (!outcome.ok) return { rejected: outcome.error };
    const bytes = outcome.value.$bytes;
    if (!Array.isArray(bytes) || bytes.length === 0) throw new Error(`fetch_read_body answered ${JSON.stringify(outcome.value)}`);
    const flag = bytes.at(-1);
    if (flag !== 0 && flag !== 1) throw new Error(`fetch_read_body ended with flag byte ${flag}`);
    return { text: decoder.decode(Uint8Array.from(bytes.slice(0, -1))), ended: flag === 1 };
  }

  // Reads until `expected` arrived (chunks may be split); returns the reads it took.
  async readUntil(expected) {
    const reads = [];
    let text = '';
    while (text.length < expected.length) {
      const read = await this.read();
      if (read.rejected !== undefined) throw new Error(`reading the body failed: ${JSON.stringify(read.rejected)}`);
      reads.push(read);
      text += read.text;
      if (read.ended) break;
    }
    if (text !== expected) throw new Error(`expected ${JSON.stringify(expected)}, read ${JSON.stringify(text)}`);
    return reads;
  }

  async readToEnd() {
    let text = '';
    for (;;) {
      const read = await this.read();
      if (read.rejected !== undefined) throw new Error(`reading the body failed: ${JSON.stringify(read.rejected)}`);
      text += read.text;
      if (read.ended) return text;
    }
  }
}
