import { describe, expect, it } from 'vitest';
import { currentCatalogues } from '../../foundation/i18n/catalogues';
import { createTranslator } from '../../foundation/i18n/translator';
import { buildChartLayout } from '../teeth/chartLayout';
import { toothText } from './toothText';

const en = toothText(createTranslator('en', currentCatalogues()), 'en');
const ar = toothText(createTranslator('ar', currentCatalogues()), 'ar');

describe('tooth names', () => {
  it.each([
    [16, 'Upper right first molar'],
    [21, 'Upper left central incisor'],
    [38, 'Lower left third molar'],
    [44, 'Lower right first premolar'],
    [53, 'Upper right primary canine'],
    [75, 'Lower left primary second molar'],
  ])('%i is the %s', (code, name) => {
    expect(en.name(code)).toBe(name);
  });

  it('names Arabic teeth without direction marks', () => {
    expect(ar.name(16)).toBe('الرحى الأولى، الفك العلوي، الجهة اليمنى');
    expect(ar.name(16)).not.toMatch(/[\u2066-\u2069\u200e\u200f]/);
  });

  it.each([
    ['r2', 14, 'Root 2'], ['rb1', 11, 'Root 1, buccal'], ['o', 11, 'Incisal'], ['mb', 26, 'Mesiobuccal'],
    ['r3', 11, 'R3'], ['xy', 16, 'XY'],
  ])('part %s of %i reads %s', (part, code, text) => {
    expect(en.part(part, code)).toBe(text);
  });
});

describe('accessible tooth buttons', () => {
  it('names the tooth in the notation and lists its marks in stacking order', () => {
    const layout = buildChartLayout({
      dentition: 'ADULT', primaryTeeth: [], notation: 'UNIVERSAL', filter: 'ALL', showRejected: false,
      findings: [
        { id: 'f1', tooth: 16, parts: ['m', 'o'], toothEffect: 'CARIES', conditionName: 'Caries', conditionNameAr: 'تسوس', accessible: true },
        { id: 'f2', tooth: 16, parts: [], toothEffect: 'FRACTURE', conditionName: 'Cracked', accessible: false },
      ],
      operations: [
        { id: 'o1', tooth: 16, parts: [], toothEffect: 'CROWN', status: 'PLANNED', procedureName: 'Zirconia crown', accessible: true },
        { id: 'o2', tooth: 16, parts: [], toothEffect: 'ROOT_CANAL', status: 'COMPLETED', procedureName: null, accessible: false },
      ],
    });
    const tooth = layout.upper.find((t) => t.code === 16)!;
    expect(en.button(tooth)).toBe(
      'Tooth 3, Upper right first molar. Caries on mesial and occlusal; Fracture; Root canal, done; Zirconia crown, planned',
    );
    expect(en.button(layout.upper[0]!)).toBe('Tooth 1, Upper right third molar.');
  });

  it('titles findings with a short surface list, or the condition alone', () => {
    expect(en.findingTitle('Caries', ['m', 'o', 'd'], 36).replace(/[\u2066-\u2069]/g, '')).toBe('Caries — mesial, occlusal, & distal');
    expect(en.findingTitle('Caries', [], 36)).toBe('Caries');
    expect(en.findingTitle('Bruxism', ['o'], null)).toBe('Bruxism');
  });
});
