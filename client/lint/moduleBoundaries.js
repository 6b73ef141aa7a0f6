// The shape of the client, as a lint rule: the foundation imports no module; a module imports another module only
// through its `public.ts`; the app assembles modules through their `public.ts` only. Tests and their harnesses may
// render the whole app (`app/`), and otherwise keep the same boundaries.
import { dirname, relative, resolve, sep } from 'node:path';

/** Top-level folders of the client that are not modules. */
const NOT_MODULES = new Set(['foundation', 'app', 'src', 'lint', 'assets', 'public', 'scripts', 'node_modules', 'dist']);

function areaOf(path) {
  const [first, second] = path.split(sep);
  if (second === undefined) return null; // a file at the client's top level: configuration
  return first;
}

const isModule = (area) => area !== null && !NOT_MODULES.has(area);

function isTestCode(path) {
  return /\.test\.tsx?$/.test(path) || path.split(sep).includes('testing');
}

/** True when the path names the module's `public.ts` (with or without its extension). */
function isPublicEntry(path, area) {
  return path === `${area}${sep}public` || path === `${area}${sep}public.ts`;
}

/** @type {import('eslint').Rule.RuleModule} */
export const moduleBoundaries = {
  meta: {
    type: 'problem',
    docs: { description: 'Keeps the foundation free of modules and modules talking through their public.ts' },
    schema: [],
    messages: {
      foundationImportsModule: 'The foundation imports no module ({{target}}): let the module contribute it through its public.ts.',
      foundationImportsApp: 'The foundation does not import the app ({{target}}).',
      moduleImportsApp: 'A module does not import the app ({{target}}).',
      deepImport: 'Another module is reached only through its public.ts, not {{target}}.',
    },
  },
  create(context) {
    const root = context.cwd;
    const file = relative(root, context.filename);
    const from = areaOf(file);
    if (from === null || file.startsWith('..')) return {};
    const testCode = isTestCode(file);

    function check(node, source) {
      if (typeof source !== 'string' || !source.startsWith('.')) return;
      const target = relative(root, resolve(dirname(context.filename), source));
      if (target.startsWith('..')) return;
      const to = areaOf(target);
      if (to === null || to === from) return;
      const report = (messageId) => context.report({ node, messageId, data: { target: target.split(sep).join('/') } });
      if (from === 'foundation') {
        if (isModule(to)) report('foundationImportsModule');
        else if (to === 'app' && !testCode) report('foundationImportsApp');
      } else if (isModule(from)) {
        if (to === 'app' && !testCode) report('moduleImportsApp');
        else if (isModule(to) && !isPublicEntry(target, to)) report('deepImport');
      } else if (from === 'app') {
        if (isModule(to) && !isPublicEntry(target, to)) report('deepImport');
      }
    }

    const fromSource = (node) => node.source && check(node.source, node.source.value);
    return {
      ImportDeclaration: fromSource,
      ExportNamedDeclaration: fromSource,
      ExportAllDeclaration: fromSource,
      ImportExpression: (node) => node.source.type === 'Literal' && check(node.source, node.source.value),
    };
  },
};
