import { memo, type ReactNode } from 'react';
import { STATE_STYLES } from '../../teeth/effects';
import { partFaces } from '../../teeth/parts';
import type { ToothType } from '../../teeth/toothFacts';
import type { Mark, Tooth } from '../chartTypes';

// Drawn for an upper tooth of the patient's right side in a 100 × 160 box: roots up, crown down, the mesial side on
// the right. Lower teeth are mirrored vertically, teeth of the left side horizontally.

const CROWNS: Readonly<Record<ToothType, string>> = {
  INCISOR: 'M20 82 L80 82 L77 148 Q50 158 23 148 Z',
  CANINE: 'M18 82 L82 82 L78 140 L50 157 L22 140 Z',
  PREMOLAR: 'M14 82 L86 82 L86 142 Q50 159 14 142 Z',
  MOLAR: 'M8 82 L92 82 L92 146 Q50 159 8 146 Z',
};

const FACES: Readonly<Record<string, string>> = {
  b: '15,86 85,86 65,106 35,106',
  l: '35,130 65,130 85,150 15,150',
  m: '85,86 85,150 65,130 65,106',
  d: '15,86 35,106 35,130 15,150',
  o: '35,106 65,106 65,130 35,130',
};

const ROOT_X: Readonly<Record<number, number[]>> = { 1: [50], 2: [36, 64], 3: [28, 50, 72] };

function rootPath(x: number): string {
  return `M${x - 9} 82 L${x - 3} 14 Q${x} 8 ${x + 3} 14 L${x + 9} 82 Z`;
}

/** A colour from the data only when it is a plain #RRGGBB value; otherwise the effect's theme colour. */
export function markColor(custom: string | null | undefined, token: string): string {
  return custom && /^#[0-9a-f]{6}$/i.test(custom) ? custom : `var(--${token})`;
}

function markShape(mark: Mark, crown: string, roots: number[]): ReactNode {
  const parts = mark.item.parts;
  switch (mark.kind) {
    case 'SURFACE':
    case 'SEALANT': {
      const faces = [...new Set(parts.flatMap(partFaces))];
      const rootParts = parts.flatMap((part) => {
        const match = /^rb?(\d)$/.exec(part);
        const x = match ? roots[Number(match[1]) - 1] : undefined;
        return x === undefined ? [] : [x];
      });
      if (faces.length === 0 && rootParts.length === 0) return <path d={crown} />;
      return (
        <>
          {faces.map((face) => <polygon key={face} points={FACES[face]} />)}
          {rootParts.map((x) => <path key={x} d={rootPath(x)} />)}
          {mark.kind === 'SEALANT' && <path d="M38 118 L62 118" fill="none" strokeWidth={3} />}
        </>
      );
    }
    case 'CROWN':
    case 'PONTIC':
      return <path d={crown} />;
    case 'ABUTMENT':
      return (
        <>
          <path d={crown} />
          <path d="M4 96 L96 96" fill="none" strokeWidth={5} />
        </>
      );
    case 'VENEER':
      return <polygon points={FACES.b} />;
    case 'ROOT_CANAL':
      return roots.map((x) => <path key={x} d={`M${x} 84 L${x} 16`} fill="none" strokeWidth={4} />);
    case 'POST_CORE':
      return <path d={`M${roots[0] ?? 50} 120 L${roots[0] ?? 50} 40`} fill="none" strokeWidth={9} />;
    case 'APICECTOMY':
      return roots.map((x) => <path key={x} d={`M${x - 10} 20 L${x + 10} 20`} fill="none" strokeWidth={4} />);
    case 'LESION':
      return roots.map((x) => <circle key={x} cx={x} cy={10} r={8} />);
    case 'IMPLANT':
      return (
        <>
          <path d="M40 82 L40 20 L50 8 L60 20 L60 82 Z" />
          <path d="M36 30 L64 36 M36 44 L64 50 M36 58 L64 64 M36 72 L64 78" fill="none" strokeWidth={3} />
        </>
      );
    case 'FRACTURE':
      return <path d="M12 100 L32 120 L46 98 L60 128 L74 104 L90 126" fill="none" strokeWidth={5} />;
    case 'MOBILITY':
      return <path d="M2 115 L10 107 M2 115 L10 123 M2 115 L14 115 M98 115 L90 107 M98 115 L90 123 M98 115 L86 115" fill="none" strokeWidth={4} />;
    case 'IMPACTED':
      return <ellipse cx={50} cy={82} rx={46} ry={76} fill="none" strokeWidth={4} />;
    case 'WATCH':
      return <circle cx={50} cy={118} r={9} />;
    case 'EXTRACTION':
      return <path d="M6 8 L94 154 M94 8 L6 154" fill="none" strokeWidth={7} />;
    default:
      return null;
  }
}

export interface ToothGlyphProps {
  tooth: Tooth;
  left: boolean;
}

/** One tooth: crown and roots by type, then its marks in stacking order with their colours and state styles. */
export const ToothGlyph = memo(function ToothGlyph({ tooth, left }: ToothGlyphProps) {
  const lower = tooth.arch === 'LOWER';
  const crown = CROWNS[tooth.type];
  const rootCount = tooth.type === 'MOLAR' ? (lower ? 2 : 3) : tooth.code === 14 || tooth.code === 24 ? 2 : 1;
  const roots = ROOT_X[rootCount] ?? [50];
  const withoutRoots = tooth.marks.some((mark) => mark.kind === 'IMPLANT' || mark.kind === 'PONTIC');
  const transform = `matrix(${left ? -1 : 1} 0 0 ${lower ? -1 : 1} ${left ? 100 : 0} ${lower ? 160 : 0})`;
  return (
    <svg className="chart-glyph" viewBox="0 0 100 160" aria-hidden="true" focusable="false">
      <g transform={transform}>
        <g
          className="chart-glyph__tooth"
          opacity={tooth.missing ? 0.3 : 1}
          strokeDasharray={tooth.missing ? '8 6' : undefined}
        >
          {!withoutRoots && roots.map((x) => <path key={x} d={rootPath(x)} />)}
          <path d={crown} />
          {Object.values(FACES).map((points) => <polygon key={points} points={points} className="chart-glyph__face" />)}
        </g>
        {tooth.marks.map((mark) => {
          const state = STATE_STYLES[mark.state];
          const fill = markColor(mark.source === 'finding' ? mark.item.color : null, mark.color);
          const stroke = mark.stateToken === null ? fill : `var(--${mark.stateToken})`;
          return (
            <g
              key={`${mark.source}-${mark.item.id}`}
              className="chart-glyph__mark"
              fill={fill}
              stroke={stroke}
              fillOpacity={state.fillOpacity}
              strokeOpacity={state.strokeOpacity}
              strokeDasharray={state.dash ?? undefined}
              opacity={state.opacity}
            >
              {markShape(mark, crown, roots)}
            </g>
          );
        })}
      </g>
    </svg>
  );
});
