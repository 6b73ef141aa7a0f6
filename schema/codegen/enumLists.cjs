// A GraphQL Code Generator plugin: every enum of the contract as a runtime list and its type, so the client and the
// service check names against the schema itself instead of hand-kept copies.
//
//   enum ChartReason { INVALID_TOOTH ... }  ->  export const CHART_REASONS = ['INVALID_TOOTH', ...] as const;
//                                               export type ChartReason = (typeof CHART_REASONS)[number];
//
// Values keep the schema's order (lists such as the notification categories are in display order). The plugin runs
// in either program's codegen and uses no package of its own: enum types are told by their `getValues`.

/** Lists named otherwise than by the rule below, because that is how both programs have always called them. */
const NAMES = {
  Permission: { list: 'PERMISSION_NAMES', type: 'PermissionName' },
};

function constantCase(name) {
  return name.replace(/([a-z0-9])([A-Z])/g, '$1_$2').toUpperCase();
}

function plural(word) {
  if (/(^|_)[A-Z]{1,2}$/.test(word)) return `${word}_VALUES`;
  if (/[^AEIOU]Y$/.test(word)) return `${word.slice(0, -1)}IES`;
  if (/(S|X|CH|SH)$/.test(word)) return `${word}ES`;
  return `${word}S`;
}

/** The list's and the type's names for an enum. */
function namesOf(enumName) {
  return NAMES[enumName] ?? { list: plural(constantCase(enumName)), type: enumName };
}

/**
 * The enum's values as its definition (and any extensions) list them. The code generator hands plugins a schema
 * sorted by name; the definitions it was built from keep the written order.
 */
function valuesInSchemaOrder(type) {
  const definitions = [type.astNode, ...(type.extensionASTNodes ?? [])].filter(Boolean);
  const written = definitions.flatMap((node) => (node.values ?? []).map((value) => value.name.value));
  return written.length === type.getValues().length ? written : type.getValues().map((value) => value.name);
}

module.exports = {
  namesOf,
  plugin(schema) {
    const enums = Object.values(schema.getTypeMap())
      .filter((type) => typeof type.getValues === 'function' && !type.name.startsWith('__'))
      .sort((a, b) => a.name.localeCompare(b.name));
    const blocks = enums.map((type) => {
      const { list, type: typeName } = namesOf(type.name);
      const values = valuesInSchemaOrder(type).map((value) => `  '${value}',`);
      return [
        `/** The values of the schema's \`${type.name}\` enum, in its order. */`,
        `export const ${list} = [\n${values.join('\n')}\n] as const;`,
        `export type ${typeName} = (typeof ${list})[number];`,
      ].join('\n');
    });
    const header = '// Generated from the schema folder by the enumLists codegen plugin. Do not edit.';
    return `${header}\n\n${blocks.join('\n\n')}\n`;
  },
};
