// Runs in a page (through WebDriver's asynchronous script): sends the same small GraphQL POST either through the
// host bridge (`__CORVANE_DESKTOP__.invoke`: fetch, fetch_send, fetch_read_body) or with the page's own fetch,
// first one at a time (latency), then several in flight at once (throughput).
export const REQUEST_SCRIPT = `
const [how, url, sequential, total, concurrency, done] = arguments;
const body = JSON.stringify({ operationName: 'Ping', query: 'query Ping { ping }', variables: {} });

async function throughBridge() {
  const invoke = window.__CORVANE_DESKTOP__.invoke;
  const rid = await invoke('fetch', { clientConfig: {
    method: 'POST', url, headers: [['content-type', 'application/json']], data: new TextEncoder().encode(body),
  } });
  const head = await invoke('fetch_send', { rid });
  const decoder = new TextDecoder();
  let text = '';
  for (;;) {
    const chunk = await invoke('fetch_read_body', { rid: head.rid });
    text += decoder.decode(chunk.subarray(0, chunk.length - 1), { stream: true });
    if (chunk[chunk.length - 1] === 1) break;
  }
  return { status: head.status, text: text + decoder.decode() };
}

async function throughWebView() {
  const response = await fetch(url, { method: 'POST', headers: { 'content-type': 'application/json' }, body });
  return { status: response.status, text: await response.text() };
}

const send = how === 'bridge' ? throughBridge : throughWebView;

(async () => {
  const first = await send();
  if (first.status !== 200 || !first.text.includes('"ping":true')) {
    throw new Error('unexpected answer ' + first.status + ': ' + first.text.slice(0, 200));
  }
  for (let i = 0; i < 20; i += 1) await send();

  const latencies = [];
  const sequentialStart = performance.now();
  for (let i = 0; i < sequential; i += 1) {
    const start = performance.now();
    await send();
    latencies.push(performance.now() - start);
  }
  const meanMs = (performance.now() - sequentialStart) / sequential;

  let started = 0;
  const burstStart = performance.now();
  await Promise.all(Array.from({ length: concurrency }, async () => {
    while (started < total) {
      started += 1;
      await send();
    }
  }));
  const perSecond = total / ((performance.now() - burstStart) / 1000);
  done({ latencies, meanMs, perSecond });
})().catch((error) => done({ error: String((error && error.message) || error) }));
`;
