import type { RequestContext } from '../context.js';
import { liveTopic, type LiveTopicName, type LiveTopics } from './topics.js';

/**
 * A subscription to one kind of live event. `scopeOf` checks that the caller may follow the events and answers whose
 * they are (the branch, patient or user the topic is about); each event then goes out as its publisher built it.
 */
export function liveSubscription<N extends LiveTopicName, Args>(name: N, scopeOf: (args: Args, context: RequestContext) => string) {
  return {
    subscribe: (_: unknown, args: Args, context: RequestContext) => context.services.live.subscribe(liveTopic(name, scopeOf(args, context))),
    resolve: (payload: LiveTopics[N]) => payload,
  };
}
