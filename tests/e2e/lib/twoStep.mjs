// The demo dentist's second factor (dev-service/README.md): the authenticator app's code and the backup codes.
import { createHmac } from 'node:crypto';

const TOTP_SECRET = 'KRUGS4ZANFZSAYJAMRSW23ZAONSWG4TFOQ';
/** Each is good once per database: a test that spends one starts from a reset service. */
export const BACKUP_CODES = ['K7QM-2XW9', 'H8RT-5WZN', 'C3PV-9LDJ'];

function base32Bytes(text) {
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';
  let bits = '';
  for (const letter of text) bits += alphabet.indexOf(letter).toString(2).padStart(5, '0');
  const bytes = [];
  for (let index = 0; index + 8 <= bits.length; index += 8) bytes.push(Number.parseInt(bits.slice(index, index + 8), 2));
  return Buffer.from(bytes);
}

/** The authenticator app's current six-digit code (30-second steps, SHA-1). */
export function totpNow() {
  const counter = Buffer.alloc(8);
  counter.writeBigUInt64BE(BigInt(Math.floor(Date.now() / 30_000)));
  const digest = createHmac('sha1', base32Bytes(TOTP_SECRET)).update(counter).digest();
  const offset = digest[digest.length - 1] & 0x0f;
  return String((digest.readUInt32BE(offset) & 0x7fffffff) % 1_000_000).padStart(6, '0');
}

export const toArabicIndic = (digits) => digits.replace(/\d/g, (digit) => String.fromCharCode(0x0660 + Number(digit)));
