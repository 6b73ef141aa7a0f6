import type { Resolvers } from '../generated/graphql.js';

// Arguments and answers are typed by the schema (src/generated/graphql.ts), not by hand.
export const authResolvers: Pick<Resolvers, 'SignInResult' | 'Mutation'> = {
  SignInResult: {
    __resolveType: (result) => result.__typename,
  },
  Mutation: {
    signIn: (_, { input }, { services }) => services.auth.signIn(input),
    confirmTwoFactorToken: (_, args, { services }) =>
      services.auth.confirmTwoFactorToken(args.challengeToken, args.code, args.deviceName),
    refreshSession: (_, args, { services }) => services.auth.refreshSession(args.refreshToken),
    logout: (_, __, context) => context.services.auth.logout(context.viewer()),
    forgotPassword: (_, args, { services }) => services.auth.forgotPassword(args.companyLogin, args.email),
    resetPassword: (_, args, { services }) => services.auth.resetPassword(args.token, args.newPassword),
    validateEmail: (_, args, { services }) => services.auth.validateEmail(args.token),
    resendVerification: (_, args, { services }) => services.auth.resendVerification(args.companyLogin, args.identifier),
    signInWithLink: (_, args, { services }) => services.auth.signInWithLink(args.token, args.deviceName),
  },
};
