import type { Translate } from '../../i18n/translator';
import type { LinkProblem } from './linkProblem';

/** The text of a link problem: the screen's own expired message, or the message of the server's code. */
export function linkProblemMessage(t: Translate, problem: LinkProblem, expiredKey: string): string {
  if (problem.kind === 'expired') return t(expiredKey);
  const minutes = problem.error.extensions['minutes'];
  return t(`errors.${problem.error.code}`, typeof minutes === 'number' ? { minutes } : undefined);
}
