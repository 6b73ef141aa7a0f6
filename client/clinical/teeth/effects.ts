// What a condition or procedure draws on a tooth, and how an operation's status styles the mark.

export type ToothEffect =
  | 'NONE' | 'CARIES' | 'FILLING' | 'SEALANT' | 'CROWN' | 'VENEER' | 'BRIDGE_ABUTMENT' | 'ROOT_CANAL' | 'POST_CORE'
  | 'APICECTOMY' | 'IMPLANT' | 'BRIDGE_PONTIC' | 'MISSING' | 'EXTRACTION' | 'FRACTURE' | 'PERIAPICAL_LESION'
  | 'MOBILITY' | 'IMPACTED' | 'WATCH';

export type MarkKind =
  | 'SURFACE' | 'SEALANT' | 'CROWN' | 'VENEER' | 'ABUTMENT' | 'ROOT_CANAL' | 'POST_CORE' | 'APICECTOMY' | 'IMPLANT'
  | 'PONTIC' | 'MISSING' | 'EXTRACTION' | 'FRACTURE' | 'LESION' | 'MOBILITY' | 'IMPACTED' | 'WATCH';

export type OperationStatus = 'PLANNED' | 'IN_PROGRESS' | 'COMPLETED' | 'EXISTING' | 'REJECTED';
/** A finding's mark, or an operation's by its status. */
export type MarkState = 'FINDING' | OperationStatus;

export interface EffectStyle {
  kind: MarkKind | null;
  color: string;
  onParts: boolean;
}

function style(kind: MarkKind | null, color: string, onParts = false): EffectStyle {
  return { kind, color, onParts };
}

export const EFFECTS: Readonly<Record<ToothEffect, EffectStyle>> = {
  NONE: style(null, 'tooth-neutral'),
  CARIES: style('SURFACE', 'tooth-caries', true),
  FILLING: style('SURFACE', 'tooth-filling', true),
  SEALANT: style('SEALANT', 'tooth-filling', true),
  CROWN: style('CROWN', 'tooth-crown'),
  VENEER: style('VENEER', 'tooth-crown'),
  BRIDGE_ABUTMENT: style('ABUTMENT', 'tooth-crown'),
  ROOT_CANAL: style('ROOT_CANAL', 'tooth-root-canal'),
  POST_CORE: style('POST_CORE', 'tooth-root-canal'),
  APICECTOMY: style('APICECTOMY', 'tooth-root-canal'),
  IMPLANT: style('IMPLANT', 'tooth-implant'),
  BRIDGE_PONTIC: style('PONTIC', 'tooth-implant'),
  MISSING: style('MISSING', 'tooth-missing'),
  EXTRACTION: style('EXTRACTION', 'tooth-missing'),
  FRACTURE: style('FRACTURE', 'tooth-fracture'),
  PERIAPICAL_LESION: style('LESION', 'tooth-fracture'),
  MOBILITY: style('MOBILITY', 'tooth-mobility'),
  IMPACTED: style('IMPACTED', 'tooth-watch'),
  WATCH: style('WATCH', 'tooth-watch'),
};

export const TOOTH_EFFECTS = Object.keys(EFFECTS) as ToothEffect[];

/** The state colour token of an operation's status. */
export const STATUS_TOKENS: Readonly<Record<OperationStatus, string>> = {
  PLANNED: 'op-planned',
  IN_PROGRESS: 'op-in-progress',
  COMPLETED: 'op-completed',
  EXISTING: 'op-existing',
  REJECTED: 'op-rejected',
};

export interface StateStyle {
  fillOpacity: number;
  strokeOpacity: number;
  /** The SVG dash pattern, or null for a solid outline. */
  dash: string | null;
  opacity: number;
}

const DASH = '8 6';

export const STATE_STYLES: Readonly<Record<MarkState, StateStyle>> = {
  FINDING: { fillOpacity: 1, strokeOpacity: 1, dash: null, opacity: 1 },
  COMPLETED: { fillOpacity: 1, strokeOpacity: 1, dash: null, opacity: 1 },
  PLANNED: { fillOpacity: 0.18, strokeOpacity: 1, dash: DASH, opacity: 1 },
  IN_PROGRESS: { fillOpacity: 0.5, strokeOpacity: 1, dash: null, opacity: 1 },
  EXISTING: { fillOpacity: 0.5, strokeOpacity: 0.5, dash: null, opacity: 1 },
  REJECTED: { fillOpacity: 0.18, strokeOpacity: 1, dash: DASH, opacity: 0.45 },
};

/** Stacking order: later states are drawn on top. */
export const STATE_ORDER: readonly MarkState[] = ['FINDING', 'EXISTING', 'COMPLETED', 'IN_PROGRESS', 'PLANNED', 'REJECTED'];

/** Effects a finding records in quick charting; the others record treatment. */
export const FINDING_EFFECTS: readonly ToothEffect[] = [
  'CARIES', 'MISSING', 'FRACTURE', 'WATCH', 'MOBILITY', 'PERIAPICAL_LESION', 'IMPACTED',
];
