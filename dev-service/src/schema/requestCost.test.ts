import fs from 'node:fs';
import path from 'node:path';
import { Kind, parse, visit, type DocumentNode } from 'graphql';
import { describe, expect, it } from 'vitest';
import { MAX_PAGE_SIZE } from '../lists/paging.js';
import { REPO_ROOT } from '../paths.js';
import { REQUEST_LIMITS, requestCostProblem } from './requestCost.js';

const repeat = (count: number, make: (index: number) => string) => Array.from({ length: count }, (_, index) => make(index)).join(' ');
const nested = (depth: number) => `${'a { '.repeat(depth - 1)}b${' }'.repeat(depth - 1)}`;

function operationFiles(dir: string): string[] {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    if (entry.name === 'node_modules' || entry.name === 'dist' || entry.name.startsWith('.')) return [];
    const full = path.join(dir, entry.name);
    return entry.isDirectory() ? operationFiles(full) : entry.name.endsWith('.graphql') ? [full] : [];
  });
}

/** A document as the client sends it: `__typename` in every selection set. */
function withTypenames(document: DocumentNode): DocumentNode {
  return visit(document, {
    SelectionSet: (node) => ({ ...node, selections: [...node.selections, { kind: Kind.FIELD, name: { kind: Kind.NAME, value: '__typename' } }] }),
  });
}

describe('request cost', () => {
  it('lets every operation of the client through, each asking for its largest page', () => {
    const files = operationFiles(path.join(REPO_ROOT, 'client'));
    expect(files).not.toEqual([]);
    const document = parse(files.map((file) => fs.readFileSync(file, 'utf8')).join('\n'));
    const fragments = document.definitions.filter((definition) => definition.kind === Kind.FRAGMENT_DEFINITION);
    const largest = { page: { page: 1, pageSize: MAX_PAGE_SIZE }, limit: MAX_PAGE_SIZE };
    for (const operation of document.definitions) {
      if (operation.kind !== Kind.OPERATION_DEFINITION) continue;
      const alone = withTypenames({ kind: Kind.DOCUMENT, definitions: [operation, ...fragments] });
      expect([operation.name?.value, requestCostProblem(alone, largest)]).toEqual([operation.name?.value, null]);
    }
  });

  it.each([
    ['1 500 aliased patient lists', `{ ${repeat(1500, (i) => `p${i}: patients { total }`)} }`, {}, 'aliases'],
    ['fields nested too deep', `{ ${nested(REQUEST_LIMITS.depth + 1)} }`, {}, 'deep'],
    ['too many fields through a fragment spread many times', `{ ${repeat(101, () => 'me { ...F }')} } fragment F on Me { ${repeat(10, (i) => `f${i}`)} }`, {}, 'fields'],
    ['a cycle of fragments spread wide', `{ ${repeat(600, () => 'a { ...A }')} } fragment A on X { b { ...A } }`, {}, 'fields'],
    ['largest pages nested in largest pages', `{ patients(page: { pageSize: 200 }) { items { family(page: { pageSize: 200 }) { id } } } }`, {}, 'too many values'],
    ['largest pages named by a variable', `query Q($page: PageInput) { ${repeat(8, (i) => `p${i}: patients(page: $page) { items { ${repeat(15, (j) => `f${j}`)} } }`)} }`, { page: { pageSize: 200 } }, 'too many values'],
    ['a long list written in the query', `mutation { bulkDeletePatients(patientIds: [${repeat(1001, (i) => `"p${i}"`)}]) }`, {}, 'list'],
    ['a long list in the variables', 'mutation M($ids: [ID!]!) { bulkDeletePatients(patientIds: $ids) }', { ids: Array.from({ length: 1001 }, (_, i) => `p${i}`) }, 'list'],
    ['a second operation that asks for too much', `query A { ping } query B { ${repeat(40, (i) => `p${i}: ping`)} }`, {}, 'aliases'],
  ])('refuses %s', (_case, query, variables, says) => {
    expect(requestCostProblem(parse(query), variables)).toMatch(new RegExp(says));
  });

  it.each([
    ['the deepest allowed nesting', `{ ${nested(REQUEST_LIMITS.depth)} }`, {}],
    ['as many aliases as allowed', `{ ${repeat(REQUEST_LIMITS.aliases, (i) => `p${i}: ping`)} }`, {}],
    ['a bulk change of 1 000 patients', 'mutation M($ids: [ID!]!) { bulkDeletePatients(patientIds: $ids) }', { ids: Array.from({ length: 1000 }, (_, i) => `p${i}`) }],
  ])('lets through %s', (_case, query, variables) => {
    expect(requestCostProblem(parse(query), variables)).toBeNull();
  });
});
