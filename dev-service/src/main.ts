import { readProductionCsp } from './csp.js';
import { DEMO_COMPANY, DEMO_USERS } from './seed/demoClinic.js';
import { seedUsesDefaultPassword } from './seed/seed.js';
import { parseCommandLine, USAGE, type CommandLine } from './options.js';
import { DEFAULTS } from './paths.js';
import { startServer } from './server.js';
import { DEFAULT_DEMO_PASSWORD } from './settings.js';

async function main(): Promise<void> {
  let commandLine: CommandLine;
  try {
    commandLine = parseCommandLine(process.argv.slice(2));
  } catch (error) {
    console.error(`${(error as Error).message}\n${USAGE}`);
    process.exit(2);
  }
  if (commandLine.help) {
    console.log(USAGE);
    return;
  }
  const warn = (line: string) => console.error(line);
  const server = await startServer({
    ...commandLine,
    schemaDir: DEFAULTS.schemaDir,
    clientDir: DEFAULTS.clientDir,
    csp: readProductionCsp(DEFAULTS.cspScript, warn),
    warn,
  });

  const owner = DEMO_USERS.find((user) => user.isOwner);
  const password = seedUsesDefaultPassword(server.services.db)
    ? `password "${DEFAULT_DEMO_PASSWORD}"`
    : 'the password in CORVANE_DEMO_PASSWORD';
  console.log(`Corvane local clinic service listening on ${server.url} (GraphQL at ${server.url}/graphql)`);
  console.log(`Demo clinic: clinic login "${DEMO_COMPANY.loginName}", username "${owner?.username}", ${password}`);
  if (commandLine.testControls) console.log(`Test controls answer loopback peers under ${server.url}/__test/`);

  const stop = () => {
    server.close().then(
      () => process.exit(0),
      () => process.exit(1),
    );
  };
  process.once('SIGINT', stop);
  process.once('SIGTERM', stop);
}

main().catch((error) => {
  console.error(`The local clinic service could not start: ${(error as Error).message}`);
  process.exit(1);
});
