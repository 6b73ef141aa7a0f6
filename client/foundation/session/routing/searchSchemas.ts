import { z } from 'zod';

// Each public route keeps only the search parameters it knows, each only when valid; anything else is dropped.

export const SIGN_IN_REASONS = ['signedOut', 'sessionEnded', 'USER_DISABLED', 'MUST_RESET_PASSWORD'] as const;

const token = z.string().min(1).optional().catch(undefined);

export const signInSearchSchema = z.object({
  redirect: z.string().optional().catch(undefined),
  reason: z.enum(SIGN_IN_REASONS).optional().catch(undefined),
  notice: z.literal('passwordChanged').optional().catch(undefined),
});

export const forgotSearchSchema = z.object({
  companyLogin: z
    .string()
    .refine((value) => value.trim() !== '')
    .optional()
    .catch(undefined),
});

export const tokenSearchSchema = z.object({ token });

export type SignInSearch = z.infer<typeof signInSearchSchema>;
export type ForgotSearch = z.infer<typeof forgotSearchSchema>;
export type TokenSearch = z.infer<typeof tokenSearchSchema>;
