import type { ChartFindingMarkFieldsFragment, ChartOperationMarkFieldsFragment } from '../../src/gql/graphql';
import type { ChartLayout, ChartMark, ChartTooth } from '../teeth/chartLayout';

export type FindingMark = ChartFindingMarkFieldsFragment;
export type OperationMark = ChartOperationMarkFieldsFragment;
export type Tooth = ChartTooth<FindingMark, OperationMark>;
export type Mark = ChartMark<FindingMark, OperationMark>;
export type Layout = ChartLayout<FindingMark, OperationMark>;
