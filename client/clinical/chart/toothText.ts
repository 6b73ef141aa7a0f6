// The words the chart reads out: tooth names, surfaces, marks and finding titles.
import { bilingualName, formattingTag, type Language } from '../../foundation/i18n/languages';
import type { Translate } from '../../foundation/i18n/translator';
import type { ChartMark, ChartTooth } from '../teeth/chartLayout';
import type { OperationStatus, ToothEffect } from '../teeth/effects';
import { partName } from '../teeth/parts';
import { toothFacts } from '../teeth/toothFacts';

const ISOLATES_AND_MARKS = /[\u2066-\u2069\u200e\u200f\u061c]/g;

export interface FindingMarkText {
  tooth: number | null;
  parts: readonly string[];
  toothEffect: ToothEffect;
  conditionName: string;
  conditionNameAr?: string | null;
  accessible: boolean;
}

export interface OperationMarkText {
  tooth: number | null;
  parts: readonly string[];
  toothEffect: ToothEffect;
  status: OperationStatus;
  procedureName?: string | null;
  procedureNameAr?: string | null;
  accessible: boolean;
}

export interface ToothText {
  /** "Upper right first molar". */
  name(code: number): string;
  /** A part's display name ("Mesial", "Root 2"); a part the tooth does not have upper-cased as it is. */
  part(part: string, code: number): string;
  /** The parts as a list in lower case: "mesial and occlusal" (or the short form). */
  parts(parts: readonly string[], code: number, style?: 'long' | 'short'): string;
  /** "Caries on occlusal", "Crown, planned". */
  mark(mark: ChartMark<FindingMarkText & { id: string }, OperationMarkText & { id: string }>): string;
  /** "Tooth 16, Upper right first molar. Caries on occlusal; Crown, planned", without isolates. */
  button(tooth: ChartTooth<FindingMarkText & { id: string }, OperationMarkText & { id: string }>): string;
  /** "Caries — mesial, occlusal" or the condition alone. */
  findingTitle(condition: string, parts: readonly string[], code: number | null): string;
}

const listFormats = new Map<string, Intl.ListFormat>();

/** List formatters are costly to build and a crowded chart asks for hundreds of lists: one per language and style. */
function listFormat(tag: string, style: 'long' | 'short'): Intl.ListFormat {
  const key = `${tag}/${style}`;
  let format = listFormats.get(key);
  if (!format) {
    format = new Intl.ListFormat(tag, { type: 'conjunction', style });
    listFormats.set(key, format);
  }
  return format;
}

export function toothText(t: Translate, language: Language): ToothText {
  const tag = formattingTag(language);
  const list = (items: string[], style: 'long' | 'short') => listFormat(tag, style).format(items);

  const name = (code: number) => {
    const { arch, side, primary, position } = toothFacts(code);
    const kind = t(`chart.tooth.${primary ? 'primary' : 'permanent'}.${position}`);
    return t('chart.tooth.name', { arch, side, kind }).replace(ISOLATES_AND_MARKS, '');
  };
  const part = (code: string, tooth: number) => {
    const found = partName(code, tooth);
    return found === null ? code.toUpperCase() : t(`chart.surface.${found.name}`, { root: found.root ?? '' });
  };
  const parts = (codes: readonly string[], tooth: number, style: 'long' | 'short' = 'long') =>
    list(codes.map((code) => part(code, tooth).toLocaleLowerCase(tag)), style);
  const condition = (mark: FindingMarkText) =>
    mark.accessible ? bilingualName(mark.conditionName, mark.conditionNameAr, language) : t(`chart.effect.${mark.toothEffect}`);
  const mark: ToothText['mark'] = (m) => {
    if (m.source === 'finding') {
      const text = condition(m.item);
      return m.item.parts.length > 0 && m.item.tooth !== null
        ? t('chart.mark.onSurfaces', { condition: text, surfaces: parts(m.item.parts, m.item.tooth) })
        : text;
    }
    const procedure =
      m.item.accessible && m.item.procedureName
        ? bilingualName(m.item.procedureName, m.item.procedureNameAr, language)
        : t(`chart.effect.${m.item.toothEffect}`);
    return t('chart.mark.operation', { procedure, status: t(`chart.status.${m.item.status}`) });
  };
  return {
    name,
    part,
    parts,
    mark,
    button(tooth) {
      // An accessible name is never laid out, so it carries no isolates.
      const base = t('chart.tooth.button', { label: tooth.label, name: name(tooth.code) });
      const text = tooth.marks.length === 0 ? base : t('chart.tooth.withMarks', { tooth: base, marks: tooth.marks.map(mark).join('; ') });
      return text.replace(ISOLATES_AND_MARKS, '');
    },
    findingTitle(conditionName, codes, tooth) {
      if (codes.length === 0 || tooth === null) return conditionName;
      return t('toothPanel.finding.title', { condition: conditionName, surfaces: parts(codes, tooth, 'short') });
    },
  };
}
