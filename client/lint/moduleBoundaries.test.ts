import { ESLint } from 'eslint';
import { join } from 'node:path';
import { beforeAll, describe, expect, it } from 'vitest';

// The client's own lint configuration run on small files placed, by name only, where each case puts them.
const client = join(import.meta.dirname, '..');
const eslint = new ESLint({ cwd: client });

async function boundaryProblems(filePath: string, code: string): Promise<string[]> {
  const [result] = await eslint.lintText(code, { filePath });
  return result!.messages.filter((message) => message.ruleId === 'corvane/module-boundaries').map((message) => message.message);
}

const REFUSED = {
  foundationModule: /^The foundation imports no module/,
  foundationApp: /^The foundation does not import the app/,
  moduleApp: /^A module does not import the app/,
  deep: /^Another module is reached only through its public\.ts/,
};

describe('the client’s module boundaries', () => {
  // Loading the parser and the plugins once takes a few seconds on a busy machine; the cases then run on it.
  beforeAll(() => eslint.lintText('', { filePath: 'foundation/fixture.ts' }), 60_000);

  it.each<[string, string, string, RegExp | null]>([
    ['a foundation file importing a module’s public.ts', 'foundation/shell/fixture.ts', "import { patientsModule } from '../../patients/public';", REFUSED.foundationModule],
    ['a foundation file importing inside a module', 'foundation/workspace/palette/fixture.ts', "import { CollectPaymentDialog } from '../../../finance/palette/CollectPaymentDialog';", REFUSED.foundationModule],
    ['a foundation file loading a module on demand', 'foundation/live/fixture.ts', "export const load = () => import('../../tasks/taskEvents');", REFUSED.foundationModule],
    ['a foundation file importing the app', 'foundation/shell/fixture.ts', "import { App } from '../../app/App';", REFUSED.foundationApp],
    ['a foundation test rendering the whole app', 'foundation/shell/fixture.test.tsx', "import { App } from '../../app/App';", null],
    ['a foundation file importing the foundation', 'foundation/shell/fixture.ts', "import { useT } from '../i18n/useLocale';", null],
    ['a module deep-importing another module', 'patients/record/fixture.ts', "import { ChartTab } from '../../clinical/chart/ChartTab';", REFUSED.deep],
    ['a module re-exporting from inside another', 'patients/fixture.ts', "export { canalNames } from '../clinical/teeth/canals';", REFUSED.deep],
    ['a module importing another’s public.ts', 'patients/record/fixture.ts', "import { ChartTab } from '../../clinical/public';", null],
    ['a module importing its own files', 'patients/record/fixture.ts', "import { RecallDateDialog } from '../directory/bulk/RecallDateDialog';", null],
    ['a module importing the app', 'finance/fixture.ts', "import { MODULE_CONTRIBUTIONS } from '../app/modules';", REFUSED.moduleApp],
    ['a module’s test harness rendering the whole app', 'patients/form/testing/fixture.tsx', "import { App } from '../../../app/App';", null],
    ['the app importing inside a module', 'app/routes/fixture.ts', "import { patientRoutes } from '../../patients/routes';", REFUSED.deep],
    ['the app importing a module’s public.ts', 'app/fixture.ts', "import { patientsModule } from '../patients/public';", null],
  ])('%s', async (_, file, code, refused) => {
    const problems = await boundaryProblems(file, code);
    if (refused === null) expect(problems).toEqual([]);
    else expect(problems).toEqual([expect.stringMatching(refused)]);
  });
});
