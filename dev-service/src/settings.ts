// Settings read from the environment, each with the default that the README documents.
export const DEFAULT_DEMO_PASSWORD = 'Demo#2026';
export const DEFAULT_DEMO_TOTP_SECRET = 'KRUGS4ZANFZSAYJAMRSW23ZAONSWG4TFOQ';
export const DEFAULT_DEMO_BACKUP_CODES = ['K7QM-2XW9', 'H8RT-5WZN', 'C3PV-9LDJ'];

export interface Settings {
  demoPassword: string;
  demoPasswordIsDefault: boolean;
  demoTotpSecret: string;
  demoBackupCodes: string[];
  accessTokenTtlSeconds: number;
  refreshTokenTtlDays: number;
  challengeTtlSeconds: number;
  maxChallengeAttempts: number;
  loginMaxFailures: number;
  loginBlockMinutes: number;
  resetTokenTtlMinutes: number;
  verifyTokenTtlHours: number;
  loginLinkTtlMinutes: number;
  /** Made-up patients the seed adds to the demo clinic, for trying the directory at a large clinic's size. */
  seedPatients: number;
  /** Extra appointments in the demo week, for measuring a busy calendar. */
  seedAppointments: number;
}

function positiveInteger(value: string | undefined, fallback: number, name: string): number {
  if (value === undefined || value.trim() === '') return fallback;
  const parsed = Number(value);
  if (!Number.isInteger(parsed) || parsed <= 0) throw new Error(`${name} must be a positive whole number`);
  return parsed;
}

function wholeNumber(value: string | undefined, fallback: number, name: string): number {
  if (value === undefined || value.trim() === '') return fallback;
  const parsed = Number(value);
  if (!Number.isInteger(parsed) || parsed < 0) throw new Error(`${name} must be a whole number, 0 or more`);
  return parsed;
}

export function readSettings(env: NodeJS.ProcessEnv = process.env): Settings {
  const password = env.CORVANE_DEMO_PASSWORD;
  const codes = env.CORVANE_DEMO_BACKUP_CODES;
  return {
    demoPassword: password || DEFAULT_DEMO_PASSWORD,
    demoPasswordIsDefault: !password || password === DEFAULT_DEMO_PASSWORD,
    demoTotpSecret: env.CORVANE_DEMO_TOTP_SECRET || DEFAULT_DEMO_TOTP_SECRET,
    demoBackupCodes: codes ? codes.split(',').map((code) => code.trim()).filter(Boolean) : DEFAULT_DEMO_BACKUP_CODES,
    accessTokenTtlSeconds: positiveInteger(env.CORVANE_ACCESS_TOKEN_TTL_SECONDS, 900, 'CORVANE_ACCESS_TOKEN_TTL_SECONDS'),
    refreshTokenTtlDays: 30,
    challengeTtlSeconds: 300,
    maxChallengeAttempts: 5,
    loginMaxFailures: 5,
    loginBlockMinutes: 15,
    resetTokenTtlMinutes: 60,
    verifyTokenTtlHours: 72,
    loginLinkTtlMinutes: 15,
    seedPatients: wholeNumber(env.CORVANE_SEED_PATIENTS, 0, 'CORVANE_SEED_PATIENTS'),
    seedAppointments: wholeNumber(env.CORVANE_SEED_APPOINTMENTS, 0, 'CORVANE_SEED_APPOINTMENTS'),
  };
}
