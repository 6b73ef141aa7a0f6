import { ApolloClient, InMemoryCache } from '@apollo/client';
import { render } from '@testing-library/react';
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { createSubscriptionStage } from '../api/subscriptionStage';
import type { Services } from '../app/services';
import { ServicesContext } from '../app/servicesContext';
import { grantedFrom } from '../shell/access/accessLevel';
import { ShellContext, type ShellContextValue } from '../shell/context/shellContext';
import { ModuleRegistryContext } from '../shell/modules/registry';
import { loadModuleRegistry } from '../../app/modules';
import { BranchEvents } from './BranchEvents';
import { createRealtime } from './realtime';
import { createMovableSession, FakeWebSocket } from './testing/fakeWebSocket';

/** The live handlers the modules contribute, as the app assembles them. */
const registry = await loadModuleRegistry();

beforeEach(() => {
  vi.useFakeTimers();
  FakeWebSocket.reset();
});

afterEach(() => {
  vi.useRealTimers();
});

function harness() {
  const { session } = createMovableSession();
  const realtime = createRealtime({ url: 'ws://127.0.0.1:4000/graphql', session, checkSession: async () => undefined, webSocket: FakeWebSocket });
  const graphqlClient = new ApolloClient({ link: createSubscriptionStage(realtime), cache: new InMemoryCache() });
  const services = { realtime, graphqlClient } as unknown as Services;
  const shellFor = (branchId: string | null): ShellContextValue =>
    ({ branch: branchId === null ? null : { id: branchId, name: branchId }, granted: grantedFrom(['VIEW_PATIENTS_INVOICE']) }) as ShellContextValue;
  const tree = (branchId: string | null) => (
    <ServicesContext.Provider value={services}>
      <ModuleRegistryContext.Provider value={registry}>
        <ShellContext.Provider value={shellFor(branchId)}>
          <BranchEvents />
        </ShellContext.Provider>
      </ModuleRegistryContext.Provider>
    </ServicesContext.Provider>
  );
  /** The branch ids of the subscriptions running on the current socket, by operation. */
  const running = () => {
    const socket = FakeWebSocket.opened.at(-1);
    if (!socket) return [];
    const open = new Set(socket.subscriptionIds());
    return socket.sent
      .filter((m) => m.type === 'subscribe' && m.id !== undefined && open.has(m.id))
      .map((m) => m.payload as { operationName: string; variables: { branchId: string } })
      .map(({ operationName, variables }) => `${operationName}:${variables.branchId}`)
      .sort();
  };
  const connectLatest = async () => {
    const socket = FakeWebSocket.latest();
    if (socket.readyState === FakeWebSocket.CONNECTING) {
      socket.open();
      await vi.advanceTimersByTimeAsync(0);
      socket.receive({ type: 'connection_ack' });
    }
    await vi.advanceTimersByTimeAsync(0);
  };
  return { tree, running, connectLatest };
}

it('subscribes for the current branch, moves with it, and subscribes to nothing without a branch', async () => {
  const { tree, running, connectLatest } = harness();
  const view = render(tree('b1'));
  await connectLatest();
  expect(running()).toEqual(['InvoiceEvents:b1', 'TaskEvents:b1']);

  view.rerender(tree('b2'));
  await connectLatest();
  expect(running()).toEqual(['InvoiceEvents:b2', 'TaskEvents:b2']);

  view.rerender(tree(null));
  await vi.advanceTimersByTimeAsync(0);
  expect(running()).toEqual([]);
  view.unmount();
});
