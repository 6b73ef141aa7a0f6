import { useStartServices } from '../../app/servicesContext';
import { EXPIRED, linkProblemOf, type LinkProblem } from './linkProblem';
import { useLinkAction } from './useLinkAction';

export type VerifyEmailState = { readonly kind: 'checking' } | { readonly kind: 'verified' } | LinkProblem;

/** Confirms the e-mail address of a verification link's token; a missing token reads as an expired link. */
export function useVerifyEmail(token: string | undefined): VerifyEmailState {
  const { authApi } = useStartServices();
  const result = useLinkAction(token, async (value): Promise<VerifyEmailState> => {
    try {
      await authApi.validateEmail(value);
      return { kind: 'verified' };
    } catch (error) {
      return linkProblemOf(error);
    }
  });
  if (token === undefined) return EXPIRED;
  return result ?? { kind: 'checking' };
}
