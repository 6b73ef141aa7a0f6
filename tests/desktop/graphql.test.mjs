// One GraphQL request from the real page through the bridge to the local clinic service.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { BridgedRequest, config } from './lib/bridge.mjs';
import { ORIGIN } from './lib/test-server.mjs';
import { ClinicService } from './lib/service.mjs';

const PING = JSON.stringify({ query: '{ ping }' });

describe('local clinic service through the bridge', () => {
  it('answers { ping } sent with fetch, fetch_send and fetch_read_body', async () => {
    const service = await ClinicService.start();
    try {
      const request = await BridgedRequest.open(config(`${ORIGIN}/graphql`, {
        method: 'POST',
        headers: [['content-type', 'application/json'], ['accept', 'application/json']],
        body: PING,
      }));
      const response = await request.send();
      assert.equal(response.status, 200);
      assert.equal(response.url, `${ORIGIN}/graphql`);
      assert.deepEqual(JSON.parse(await request.readToEnd()), { data: { ping: true } });
    } finally {
      await service.dispose();
    }
  });
});
