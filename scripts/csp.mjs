#!/usr/bin/env node
// Prints the page's content security policy from src/config/content_security_policy.json, the same table the host
// builds its production policy from.
//
//   node scripts/csp.mjs development
//   node scripts/csp.mjs production [--api-host=HOST] [--files-host=HOST]
//
// As a module: import { contentSecurityPolicy } from './csp.mjs' (for the development page server).
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const tablePath = fileURLToPath(new URL('../src/config/content_security_policy.json', import.meta.url));
const hostPattern = /^[A-Za-z0-9.-]+(:[0-9]{1,5})?$/;

function settingFor(name, settings) {
  if (!['api_host', 'files_host'].includes(name)) throw new Error(`unknown placeholder {${name}} in the policy table`);
  const value = settings[name] ?? '';
  if (value !== '' && !hostPattern.test(value)) throw new Error(`the ${name} setting "${value}" is not a host name`);
  return value;
}

// The source with its placeholders filled in, or null when one of them names an unset host.
function expand(source, settings) {
  if (source.replace(/\{[^}]*\}/g, '').includes('{')) throw new Error(`unclosed placeholder in "${source}"`);
  let unset = false;
  const text = source.replace(/\{([^}]*)\}/g, (_, name) => {
    const value = settingFor(name, settings);
    if (value === '') unset = true;
    return value;
  });
  return unset ? null : text;
}

function sourceFor(entry, form, settings) {
  if (typeof entry === 'string') return expand(entry, settings);
  if (entry === null || typeof entry !== 'object' || typeof entry.source !== 'string') {
    throw new Error(`a source must be a text or an object with a text "source": ${JSON.stringify(entry)}`);
  }
  if ('only' in entry) {
    if (entry.only !== 'production' && entry.only !== 'development') {
      throw new Error(`"only" must name production or development: ${JSON.stringify(entry)}`);
    }
    if (entry.only !== form) return null;
  }
  const expanded = expand(entry.source, settings);
  if (expanded !== null) return expanded;
  if ('unset' in entry) {
    if (typeof entry.unset !== 'string') throw new Error(`"unset" must be a text: ${JSON.stringify(entry)}`);
    return entry.unset;
  }
  return null;
}

/**
 * @param {'production' | 'development'} form
 * @param {{api_host?: string, files_host?: string}} settings
 */
export function contentSecurityPolicy(form, settings = {}, table = JSON.parse(readFileSync(tablePath, 'utf8'))) {
  if (form !== 'production' && form !== 'development') throw new Error(`unknown policy form "${form}"`);
  if (!Array.isArray(table?.directives)) throw new Error('the policy table needs a list of directives');
  return table.directives
    .map((directive) => {
      if (typeof directive?.name !== 'string' || !Array.isArray(directive.sources)) {
        throw new Error(`a directive needs a name and a list of sources: ${JSON.stringify(directive)}`);
      }
      const sources = directive.sources.map((entry) => sourceFor(entry, form, settings)).filter((s) => s !== null);
      return [directive.name, ...sources].join(' ');
    })
    .join('; ');
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  const [form, ...options] = process.argv.slice(2);
  const settings = {};
  for (const option of options) {
    const match = /^--(api-host|files-host)=(.*)$/.exec(option);
    if (!match) {
      console.error(`csp: unknown option ${option}`);
      process.exit(2);
    }
    settings[match[1].replace('-', '_')] = match[2];
  }
  try {
    process.stdout.write(`${contentSecurityPolicy(form, settings)}\n`);
  } catch (error) {
    console.error(`csp: ${error.message}`);
    process.exit(1);
  }
}
