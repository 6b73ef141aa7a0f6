import type { RequestContext } from '../context.js';
import type { SignInResult } from './authService.js';

interface SignInArgs {
  input: { companyLogin: string; identifier: string; password: string; deviceName?: string | null };
}

export const authResolvers = {
  SignInResult: {
    __resolveType: (result: SignInResult) => result.__typename,
  },
  Mutation: {
    signIn: (_: unknown, { input }: SignInArgs, { services }: RequestContext) => services.auth.signIn(input),
    confirmTwoFactorToken: (
      _: unknown,
      args: { challengeToken: string; code: string; deviceName?: string | null },
      { services }: RequestContext,
    ) => services.auth.confirmTwoFactorToken(args.challengeToken, args.code, args.deviceName),
    refreshSession: (_: unknown, args: { refreshToken: string }, { services }: RequestContext) =>
      services.auth.refreshSession(args.refreshToken),
    logout: (_: unknown, __: unknown, context: RequestContext) => context.services.auth.logout(context.viewer()),
    forgotPassword: (_: unknown, args: { companyLogin: string; email: string }, { services }: RequestContext) =>
      services.auth.forgotPassword(args.companyLogin, args.email),
    resetPassword: (_: unknown, args: { token: string; newPassword: string }, { services }: RequestContext) =>
      services.auth.resetPassword(args.token, args.newPassword),
    validateEmail: (_: unknown, args: { token: string }, { services }: RequestContext) =>
      services.auth.validateEmail(args.token),
    resendVerification: (_: unknown, args: { companyLogin: string; identifier: string }, { services }: RequestContext) =>
      services.auth.resendVerification(args.companyLogin, args.identifier),
    signInWithLink: (_: unknown, args: { token: string; deviceName?: string | null }, { services }: RequestContext) =>
      services.auth.signInWithLink(args.token, args.deviceName),
  },
};
